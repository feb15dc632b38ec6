/*
 * Fills new inventory header rows, checks them before each post and decides whether one may be
 * deleted. checkHeaderBeforePost() calls the private checks in turn; the first that fails shows
 * its message and throws db::Abort, so neither the later checks nor the post take place. The
 * checks compare the row with fresh database values and the server's date, not with what the
 * windows hold. Some steps also write to the row, such as the cost index and the operation
 * description.
 */
#include "HeaderRules.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlLiteral.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/Captions.h"
#include "inventory/core/InventoryState.h"

#include <QCoreApplication>

namespace inventory {

namespace {

// The texts of this file, under a translation context of their own.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(inventory::HeaderRules)
};

// Shows the message before throwing, so whoever catches db::Abort has nothing left to tell the
// user. It does not return, which lets callers use it as the last step of a check.
[[noreturn]] void refuse(const QString &text, QMessageBox::Icon icon = QMessageBox::Critical,
                         const QString &caption = {})
{
    ui::MessageService::instance().ask({caption, text, icon, QMessageBox::Ok, QMessageBox::NoButton});
    throw db::Abort();
}

double field(db::Query &header, const char *name) { return header.fieldByName(QLatin1String(name)).asFloat(); }

// Allows one inventory per CODIGO_ALMOXARIFADO whose SITUACAO is not 2. The row's own ID is left
// out, so an open inventory can be saved again. Example: with inventory 10 in state 2 and 11 in
// state 0, saving 12 for the same code is refused because of 11.
void checkNoOtherOpenInventory(db::Query &header)
{
    db::Query query(header.connection(),
                    {QStringLiteral("SELECT /*PRG #8261*/ COUNT(*) FROM KORVA_PCP.INVENTARIO"),
                     QStringLiteral(" WHERE ID_INVENTARIO <> :ID_INVENTARIO"),
                     QStringLiteral("   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
                     QStringLiteral("   AND SITUACAO <> 2")});
    query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(field(header, "ID_INVENTARIO"));
    query.param(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(field(header, "CODIGO_ALMOXARIFADO"));
    query.open();
    if (query.field(0).asInteger() > 0)
        refuse(Texts::tr("Não é possível incluir um novo registro. Existem inventários pendentes"));
}

void checkBaseDate(db::Query &header)
{
    // The server's date is used so that a wrong workstation clock cannot shift the range. Both
    // ends are included and times are dropped: on 10/05 the dates 07/05 to 13/05 pass, while 06/05
    // and 14/05 are refused.
    const QDate server = korva::RetornaDataServidor().date();
    const QDate earliest = server.addDays(-3);
    const QDate latest = server.addDays(3);
    const QDate baseDate = header.fieldByName(QStringLiteral("DATA_BASE_ESTOQUE")).asDateTime().date();
    if (baseDate >= earliest && baseDate <= latest)
        return;
    const QString format = QStringLiteral("dd/MM/yyyy");
    refuse(Texts::tr("Atenção! A Data Base do Estoque não pode ser menor que ") + earliest.toString(format)
           + Texts::tr(" ou maior que ") + latest.toString(format) + Texts::tr(". Por favor, verifique."));
}

// A motive of 0 has nothing to look up. On an edit only a changed motive is checked, so an
// inventory can still be saved after its unchanged motive has been made inactive.
bool motiveNeedsCheck(db::Query &header)
{
    const db::Field &motive = header.fieldByName(QStringLiteral("ID_MOTIVO_INVENTARIO"));
    if (motive.asFloat() == 0)
        return false;
    if (header.state() == db::DatasetState::Insert)
        return true;
    return header.state() == db::DatasetState::Edit && motive.value() != motive.oldValue();
}

void checkMotive(db::Query &header)
{
    // The lookup finds a description only for an active motive of the row's own operation kind, so
    // a null covers an unknown, an inactive and a mismatched motive alike. The kind is quoted
    // because it becomes part of the SQL text.
    const QVariant description = korva::RetornaValorCampo(
        QStringLiteral("KORVA_PCP.MOTIVO_INVENTARIO"), QStringLiteral("DESCRICAO"),
        QStringLiteral("ID_MOTIVO_INVENTARIO"), header.fieldByName(QStringLiteral("ID_MOTIVO_INVENTARIO")).asString(),
        QStringLiteral("ATIVO = 1 and TIPO_OPERACAO = ")
            + db::quotedLiteral(header.fieldByName(QStringLiteral("TIPO_OPERACAO")).asString()));
    if (db::isNull(description))
        refuse(Texts::tr("Atenção! Motivo do Inventário não cadastrado para essa Operação ou não ativo no Sistema! "));
}

void checkOperation(db::Query &header, const HeaderContext &context)
{
    // An empty code and one that is not a number both become 0 and get the same message as a
    // missing operation.
    const int operation = wholeNumberOf(header.fieldByName(QStringLiteral("CODIGO_OPERACAO")).asString());
    if (operation == 0) {
        ui::MessageService::instance().ask({QString(), Texts::tr("Atenção! É Necessário informar a Operação para inventário! "),
                                            QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton});
        // The focus moves between the message and the throw, which is why this check does not use
        // refuse(). The callback is optional.
        if (context.focusOperation)
            context.focusOperation();
        throw db::Abort();
    }
    db::Query query(header.connection(),
                    {QStringLiteral("SELECT NVL(REALIZAR_CONTAGEM_ENDERECO,0) REALIZAR_CONTAGEM_ENDERECO,"),
                     QStringLiteral("       ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO, ID_MOTIVO_DESBLOQUEIO"),
                     QStringLiteral("  FROM KORVA_PCP.OPERACAO_INVENTARIO"),
                     QStringLiteral(" WHERE ATIVO = 1 AND CODIGO_OPERACAO = :CODIGO_OPERACAO")});
    query.param(QStringLiteral("CODIGO_OPERACAO")).setAsFloat(operation);
    query.open();
    if (query.isEmpty()) {
        ui::MessageService::instance().ask({captionInformation(), Texts::tr("Operação não cadastrada no Sistema!"),
                                            QMessageBox::Information, QMessageBox::Ok, QMessageBox::NoButton});
        // These fields describe the operation, so they are emptied rather than left showing a
        // previous one beside an unknown code.
        for (const char *name : {"TIPO_OPERACAO", "DESCRICAO_OPERACAO", "TIPOOPERACAO"})
            header.fieldByName(QLatin1String(name)).clear();
        if (context.focusOperation)
            context.focusOperation();
        throw db::Abort();
    }
    const bool countsByAddress = query.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asInteger() == 1;
    const bool blockingSet = !query.fieldByName(QStringLiteral("ID_SETOR_INDUSTRIA")).isNull()
                             && !query.fieldByName(QStringLiteral("ID_MOTIVO_BLOQUEIO")).isNull()
                             && !query.fieldByName(QStringLiteral("ID_MOTIVO_DESBLOQUEIO")).isNull();
    // An operation that counts by address needs all three settings: with the sector and the
    // blocking motive set but no unblocking motive, the post is refused. Operations that do not
    // count by address pass without them.
    if (countsByAddress && !blockingSet)
        refuse(Texts::tr("Atenção! É necessário parametrizar o Setor e Motivo Bloqueio nesta Operação de Inventário!"),
               QMessageBox::Information, captionInformation());
}

} // namespace

// Surrounding spaces are ignored, so " 12 " gives 12. "12a", "1.5", an empty text and a number too
// large for int give 0, which callers cannot tell from a typed 0.
int wholeNumberOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString operationKindDescription(const QString &letter)
{
    if (letter == QLatin1String("I"))
        return QStringLiteral("Inventário");
    if (letter == QLatin1String("R"))
        return QStringLiteral("Retorno Estoque");
    if (letter == QLatin1String("P"))
        return QStringLiteral("Correção de Pallet");
    // Any letter other than the three above ends here, an empty one included.
    return QStringLiteral("Baixa Estoque");
}

void refuseDeleteUnlessPending(db::Connection &connection, InventoryId inventoryId)
{
    // The stored state decides: another workstation may have started the inventory since the list was read.
    db::Query query(connection, {QStringLiteral("SELECT /*PRG #8261*/ SITUACAO FROM KORVA_PCP.INVENTARIO"),
                                       QStringLiteral(" WHERE ID_INVENTARIO = :ID_INVENTARIO")});
    query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventoryId);
    query.open();
    // An inventory no longer in the database passes, as there is no started or finalized state to
    // protect.
    if (!query.isEmpty() && query.field(0).asInteger() != 0)
        refuse(Texts::tr("Atenção! Somente inventários pendentes podem ser excluídos. Este inventário já foi iniciado ou finalizado."));
}

void fillNewHeader(db::Query &header, bool usesBaseDate)
{
    header.fieldByName(QStringLiteral("ID_INVENTARIO")).setValue(korva::RetornaSequencial(QStringLiteral("KORVA_PCP.SQ_INVENTARIO")));
    // Read once so both dates come from the same moment. At 14:30 on 10/05, DATA gets 10/05 at
    // 00:00, while DATA_BASE_ESTOQUE keeps the 14:30.
    const QDateTime server = korva::RetornaDataServidor();
    header.fieldByName(QStringLiteral("DATA")).setValue(QDateTime(server.date(), QTime(0, 0)));
    if (usesBaseDate)
        header.fieldByName(QStringLiteral("DATA_BASE_ESTOQUE")).setValue(server);
    header.fieldByName(QStringLiteral("SITUACAO")).setValue(storedValue(InventoryState::Pendente));
    // Only a starting value: checkHeaderBeforePost() replaces it with the cost index at each post.
    header.fieldByName(QStringLiteral("CUSTO_MEDIO")).setValue(0);
    header.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setValue(stateDescription(InventoryState::Pendente));
    header.fieldByName(QStringLiteral("TIPO_OPERACAO")).setValue(QStringLiteral("I"));
}

void checkHeaderBeforePost(db::Query &header, const HeaderContext &context)
{
    checkNoOtherOpenInventory(header);
    header.fieldByName(QStringLiteral("CUSTO_MEDIO")).setValue(context.costIndex);
    // The range moves with the server's date, so it is applied only while the inventory is
    // pending. Otherwise one started with a valid date could no longer be saved a few days later.
    if (context.usesBaseDate && stateOf(header) == InventoryState::Pendente)
        checkBaseDate(header);
    if (motiveNeedsCheck(header))
        checkMotive(header);
    checkOperation(header, context);
    const QString letter = header.fieldByName(QStringLiteral("TIPO_OPERACAO")).asString();
    header.fieldByName(QStringLiteral("DESCRICAO_TIPO_OPERACAO")).setValue(operationKindDescription(letter));
    if (letter != QLatin1String("I") && letter != QLatin1String("P")
        && header.fieldByName(QStringLiteral("ID_MOTIVO_INVENTARIO")).isNull())
        refuse(Texts::tr("Atenção! É Necessário informar o motivo de inventário! "));
}

// A release is kept when a count with the same number exists for a product of the same inventory.
// With releases 1 and 2 and counts only under number 1, release 2 is deleted and release 1 stays.
const QStringList kDeleteUncountedReleasesBlock = {
    QStringLiteral("BEGIN"),
    QStringLiteral("  delete korva_pcp.controle_contagem_inventario controle"),
    QStringLiteral("   where not exists (select 1"),
    QStringLiteral("                       from korva_pcp.inventario_produto ip,"),
    QStringLiteral("                            korva_pcp.inventario_contagem ic"),
    QStringLiteral("                      where ip.id_inventario = controle.id_inventario"),
    QStringLiteral("                        and ic.id_inventario_produto = ip.id_inventario_produto"),
    QStringLiteral("                        and ic.numero_contagem = controle.numero_contagem_liberada)"),
    QStringLiteral("     and controle.id_inventario = :id_inventario ;"),
    QStringLiteral("  COMMIT;"),
    QStringLiteral("END;")};

// The block commits on the caller's connection, so other work still uncommitted there becomes
// permanent too and cannot be rolled back if the later header delete fails.
void deleteUncountedReleases(db::Connection &connection, InventoryId inventoryId)
{
    db::Query block(connection, kDeleteUncountedReleasesBlock);
    block.param(QStringLiteral("id_inventario")).setAsFloat(inventoryId);
    block.execSQL();
}

} // namespace inventory
