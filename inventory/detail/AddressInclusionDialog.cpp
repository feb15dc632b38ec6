/*
 * Gathers a chamber code and up to four address components, then has ItemsService include the
 * matching addresses. Leaving the chamber field, picking a chamber in the search and confirming
 * all go through checkChamber, which looks the code up and either shows the chamber or clears the
 * component fields. A successful look-up stores the id in V_Id_Camara and enables just the
 * components that chamber defines, so includeAddresses may run only after checkChamber has
 * returned a chamber. The header query supplies the inventory, warehouse and operation keys as
 * well as the connection, and must stay on the same row while the dialog is open.
 */
#include "AddressInclusionDialog.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/Captions.h"
#include "inventory/core/ItemsService.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>

namespace inventory {

namespace {

// One name per component, in field order: the flag column of the chamber look-up and the package's argument.
const std::array<QString, 4> kComponentNames = {QStringLiteral("rua"), QStringLiteral("coluna"),
                                                QStringLiteral("nivel"), QStringLiteral("apto")};

// 1 for each component (camara, rua, coluna, nivel, apto) whose position and size the chamber defines.
QString componentFlags()
{
    // arg replaces every %1 at once, so "rua" gives "case when c.posicao_rua is not null and
    // c.tamanho_rua is not null then 1 end rua". With no else branch the column is null when
    // either value is missing, which is why lookUpChamber tests the flags with isNull instead of
    // comparing them with 1.
    const auto flag = [](const QString &name) {
        return QStringLiteral("case when c.posicao_%1 is not null and c.tamanho_%1 is not null then 1 end %1").arg(name);
    };
    QStringList flags{flag(QStringLiteral("camara"))};
    for (const QString &name : kComponentNames)
        flags << flag(name);
    return flags.join(QStringLiteral(", "));
}

// Takes a DbError's own message() where there is one; for other exceptions what() is read as
// UTF-8.
QString errorMessage(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

} // namespace

TF_InventarioDetalheIncluirEndereco::TF_InventarioDetalheIncluirEndereco(db::Query &header, QWidget *parent)
    : TF_DetailGrid5(parent)
    , header_(header)
{
    setObjectName(QStringLiteral("F_InventarioDetalheIncluirEndereco"));
    // "Novo" would save and insert a row of a dataset this dialog does not have; disabled, its Ins
    // shortcut cannot reach it either.
    B_Novo()->hide();
    B_Novo()->setEnabled(false);
    // The fields have to exist before the next two lines: FirstTabField copies the E_Camara
    // pointer, and retranslate writes through the label pointers, which are null until then.
    buildFields();
    FirstTabField = E_Camara;
    retranslate();
}

void TF_InventarioDetalheIncluirEndereco::buildFields()
{
    auto *layout = new QGridLayout(clientArea());
    addChamberField(*layout);
    for (int component = 0; component < ComponentCount; ++component) {
        addComponentField(*layout, Component(component));
        // Usable until a chamber is chosen, but painted as not yet applicable.
        paint(componentEdits_[component], QPalette::Button);
    }
    // Column 3 holds the chamber description and takes the spare width. The chamber is in row 0
    // and the components in rows 1 to 4, so the stretch goes to the empty row 5 and keeps the
    // fields together at the top.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(ComponentCount + 1, 1);
}

void TF_InventarioDetalheIncluirEndereco::addChamberField(QGridLayout &layout)
{
    labelCamara_ = new QLabel(clientArea());
    labelCamara_->setObjectName(QStringLiteral("Label_Camara"));
    E_Camara = new QLineEdit(clientArea());
    E_Camara->setObjectName(QStringLiteral("E_Camara"));
    // The pattern admits digits and hyphens in any position, so "1-2" can be typed; chamberCode
    // then fails to convert it and yields 0, the same as an empty field.
    E_Camara->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), E_Camara));
    labelCamara_->setBuddy(E_Camara);
    B_Camara = new QToolButton(clientArea());
    B_Camara->setObjectName(QStringLiteral("B_Camara"));
    B_Camara->setText(QStringLiteral("..."));
    // Without a focus policy the button leaves the keyboard focus in E_Camara when clicked, so
    // opening the search does not in itself count as leaving the field.
    B_Camara->setFocusPolicy(Qt::NoFocus);
    L_DescricaoCamara = new QLabel(clientArea());
    L_DescricaoCamara->setObjectName(QStringLiteral("L_DescricaoCamara"));
    QFont bold = L_DescricaoCamara->font();
    bold.setBold(true);
    L_DescricaoCamara->setFont(bold);
    layout.addWidget(labelCamara_, 0, 0);
    layout.addWidget(E_Camara, 0, 1);
    layout.addWidget(B_Camara, 0, 2);
    layout.addWidget(L_DescricaoCamara, 0, 3);

    // WidgetShortcut limits F3 to the time E_Camara itself has the focus. It clicks the button
    // instead of calling the handler, so both routes share the guarded call.
    auto *search = new QShortcut(QKeySequence(Qt::Key_F3), E_Camara, nullptr, nullptr, Qt::WidgetShortcut);
    connect(search, &QShortcut::activated, B_Camara, &QToolButton::click);
    connect(B_Camara, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_CamaraClick(); }); });
    setOnExit(E_Camara, [this] { E_CamaraExit(); });
}

// Derives the object names from the component name: "rua" becomes "Rua", giving Label_Rua and
// E_Rua. Component values start at 0 and row 0 belongs to the chamber, hence the row component +
// 1.
void TF_InventarioDetalheIncluirEndereco::addComponentField(QGridLayout &layout, Component component)
{
    const QString name = kComponentNames[component];
    const QString suffix = name.left(1).toUpper() + name.mid(1);
    auto *label = new QLabel(clientArea());
    label->setObjectName(QStringLiteral("Label_") + suffix);
    auto *edit = new QLineEdit(clientArea());
    edit->setObjectName(QStringLiteral("E_") + suffix);
    label->setBuddy(edit);
    layout.addWidget(label, component + 1, 0);
    layout.addWidget(edit, component + 1, 1);
    componentLabels_[component] = label;
    componentEdits_[component] = edit;
}

void TF_InventarioDetalheIncluirEndereco::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(tr("Incluir Endereços no Inventário"));
    B_Grava()->setText(tr("&Confirmar"));
    B_Grava()->setToolTip(tr("Confirmar e fechar a tela"));
    labelCamara_->setText(tr("Câmara"));
    componentLabels_[Rua]->setText(tr("Rua"));
    componentLabels_[Coluna]->setText(tr("Coluna"));
    componentLabels_[Nivel]->setText(tr("Nível"));
    componentLabels_[Apto]->setText(tr("Apto"));
}

// ---- the chamber ----

// Anything that is not a whole number, "-" alone included, counts as no chamber.
qlonglong TF_InventarioDetalheIncluirEndereco::chamberCode() const { return E_Camara->text().trimmed().toLongLong(); }

// Finds an active chamber by its code, provided at least one address of the header's warehouse
// lies in it. This is wider than the search list: a chamber whose addresses are all in the
// inventory already is still accepted when typed. Testing with exists rather than a join keeps the
// result to one row per chamber, however many addresses it has.
std::optional<TF_InventarioDetalheIncluirEndereco::Chamber>
TF_InventarioDetalheIncluirEndereco::lookUpChamber(qlonglong code) const
{
    db::Query query(korva::kDataBase,
                    {QStringLiteral("select c.id_camara, c.codigo_camara, c.descricao descricao_camara,"),
                     QStringLiteral("       ") + componentFlags(),
                     QStringLiteral("  from korva_mat.camara c"),
                     QStringLiteral(" where c.ativo = 1"),
                     QStringLiteral("   and c.codigo_camara = :codigo_camara"),
                     QStringLiteral("   and exists (select 1 from korva_mat.endereco_almoxarifado e"),
                     QStringLiteral("                where e.id_camara = c.id_camara"),
                     QStringLiteral("                  and e.codigo_almoxarifado = :codigo_almoxarifado)")});
    query.param(QStringLiteral("codigo_camara")).setAsInteger(code);
    query.param(QStringLiteral("codigo_almoxarifado"))
        .setValue(header_.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    Chamber chamber{query.fieldByName(QStringLiteral("ID_CAMARA")).asFloat(),
                    query.fieldByName(QStringLiteral("DESCRICAO_CAMARA")).asString(), {}};
    // The flag columns carry the component names as aliases, so the same array that built the
    // select also finds them here. A changed name therefore has to suit the chamber's posicao_ and
    // tamanho_ columns too.
    for (int component = 0; component < ComponentCount; ++component)
        chamber.components[component] = !query.fieldByName(kComponentNames[component]).isNull();
    return chamber;
}

// An empty or non-numeric code clears the dialog without a message, so the user can leave the
// field blank; only a code that is not found brings up the warning. Callers must test the returned
// value, because V_Id_Camara keeps the last valid id after a failed check.
std::optional<TF_InventarioDetalheIncluirEndereco::Chamber> TF_InventarioDetalheIncluirEndereco::checkChamber()
{
    const qlonglong code = chamberCode();
    if (code == 0) {
        clearChamber();
        return std::nullopt;
    }
    std::optional<Chamber> chamber = lookUpChamber(code);
    if (chamber) {
        showChamber(*chamber);
    } else {
        ui::showWarning(tr("Câmara inválida ou não cadastrada."));
        clearChamber();
    }
    return chamber;
}

// Components typed earlier survive this call when the chamber defines them, since
// setComponentUsable empties only the unusable ones. That lets B_GravaClick repeat the check
// without losing input. The focus then goes to the first enabled component, or stays where it is
// if there is none.
void TF_InventarioDetalheIncluirEndereco::showChamber(const Chamber &chamber)
{
    V_Id_Camara = chamber.id;
    L_DescricaoCamara->setText(chamber.description);
    for (int component = 0; component < ComponentCount; ++component)
        setComponentUsable(componentEdits_[component], chamber.components[component]);
    for (QLineEdit *edit : componentEdits_) {
        if (edit->isEnabled()) {
            edit->setFocus();
            break;
        }
    }
}

// Leaves the typed code in place, so that it can be corrected, and returns the focus to it.
void TF_InventarioDetalheIncluirEndereco::clearChamber()
{
    L_DescricaoCamara->clear();
    E_Camara->setFocus();
    for (QLineEdit *edit : componentEdits_)
        setComponentUsable(edit, false);
}

void TF_InventarioDetalheIncluirEndereco::setComponentUsable(QLineEdit *edit, bool usable)
{
    // Emptied before it is disabled, so a value typed for one chamber cannot be passed on for
    // another that lacks this component.
    if (!usable)
        edit->clear();
    paint(edit, usable ? QPalette::Base : QPalette::Button);
    edit->setEnabled(usable);
}

// The field's background: the window colour when it takes input, the button face when it does not.
void TF_InventarioDetalheIncluirEndereco::paint(QLineEdit *edit, QPalette::ColorRole role)
{
    QPalette palette = edit->palette();
    // The colour comes from the window's palette because the field's own Base may already have
    // been replaced by an earlier call; reading it back from there would never restore the normal
    // background.
    palette.setColor(QPalette::Base, edit->window()->palette().color(role));
    edit->setPalette(palette);
}

void TF_InventarioDetalheIncluirEndereco::E_CamaraExit() { checkChamber(); }

void TF_InventarioDetalheIncluirEndereco::B_CamaraClick()
{
    framework::TF_PesquisaGlobal5 search(this);
    const QVariant code = search.Open(chamberSearchStatement(), 1, 2, 1, framework::pgWordSearch, {});
    // A null result means nothing was chosen; the field and the current chamber stay as they were.
    if (code.isNull())
        return;
    E_Camara->setText(QString::number(code.toLongLong()));
    // Setting the text in code does not make the user leave the field, so the check is run
    // explicitly.
    E_CamaraExit();
}

// Only chambers that still have addresses to include: active addresses of the warehouse, neither in the
// inventory yet nor the own address of its operation. The keys come from the header row, not from typing.
QString TF_InventarioDetalheIncluirEndereco::chamberSearchStatement() const
{
    const QString inventory = QString::number(header_.fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger());
    const QString warehouse = QString::number(header_.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asInteger());
    const QString operation = QString::number(header_.fieldByName(QStringLiteral("CODIGO_OPERACAO")).asInteger());
    // Grouping reduces one row per address to one per chamber. The three-argument arg fills all
    // placeholders in a single pass: %1 is the inventory, %2 the warehouse, used twice, and %3 the
    // operation.
    return QStringLiteral(
               "select * from ("
               " select c.codigo_camara \"Código Câmara\", c.descricao \"Descrição Câmara\", c.id_camara \"Id Câmara\""
               "   from korva_mat.endereco_almoxarifado e"
               "   join korva_mat.camara c on c.id_camara = e.id_camara"
               "  where c.ativo = 1"
               "    and e.codigo_almoxarifado = %2"
               "    and e.ativo = 1"
               "    and not exists (select 1 from korva_pcp.inventario_endereco ie"
               "                     where ie.id_endereco_almoxarifado = e.id_endereco_almoxarifado"
               "                       and ie.codigo_almoxarifado = %2"
               "                       and ie.id_inventario = %1)"
               "    and not exists (select 1 from korva_pcp.operacao_inventario o"
               "                     where o.codigo_operacao = %3"
               "                       and o.id_endereco_almoxarifado = e.id_endereco_almoxarifado)"
               "  group by c.codigo_camara, c.descricao, c.id_camara"
               "  order by c.codigo_camara"
               ") order by \"Descrição Câmara\"")
        .arg(inventory, warehouse, operation);
}

// ---- confirming ----

// The chamber is checked again, so that a code typed after the last valid look-up is never confirmed with
// the earlier chamber.
void TF_InventarioDetalheIncluirEndereco::B_GravaClick()
{
    // checkChamber would only clear the fields for code 0, without a message, so the missing
    // chamber is reported here first.
    if (chamberCode() == 0) {
        ui::showError(QLatin1Char('"')
                      + tr("Atenção! Para confirmar a operação é necessário pelo menos a Câmara ser informada!")
                      + QLatin1Char('"'));
        E_Camara->setFocus();
        return;
    }
    if (checkChamber())
        includeAddresses();
}

// Relies on the checkChamber call just before it for V_Id_Camara. Components the chamber does not
// define arrive as empty strings, their fields having been cleared. The state in the keys is fixed
// at Pendente, not read from the header.
void TF_InventarioDetalheIncluirEndereco::includeAddresses()
{
    std::array<QString, ComponentCount> components;
    for (int component = 0; component < ComponentCount; ++component)
        components[component] = componentEdits_[component]->text();
    const InventoryKeys keys{header_.fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger(),
                             header_.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat(), {}, InventoryState::Pendente};
    try {
        ItemsService(header_.connection()).includeAddressesOfChamber(keys, V_Id_Camara, components);
    } catch (const std::exception &error) {
        ui::showError(errorMessage(error), captionWarning());
        // Returning before close keeps the dialog open with its input after a failure, so the user
        // can change it and confirm again.
        return;
    }
    close();
}

} // namespace inventory
