/*
 * Maintains the products and addresses of an inventory through SQL on one connection. The check
 * methods only query and answer with an ItemCheck; the methods that add or remove a single item
 * make their checks first and open a transaction only when these accept, so a refusal writes
 * nothing. The inventory's state decides whether existing counts forbid a removal and whether the
 * labels at an address are blocked or unblocked. Adding an address commits its row before the
 * labels are blocked, since the blocking statement commits for itself. The bulk methods leave the
 * choice of rows to database procedures.
 */
#include "ItemsService.h"

#include "db/Connection.h"
#include "db/Query.h"

namespace inventory {

namespace {

// Cuts one part out of an address description, with the start and length taken from columns of the
// chamber row. One arg() fills all three %1, the last being the column alias: "rua" gives
// substr(upper(e.descricao),c.posicao_rua,c.tamanho_rua)rua. If posicao_rua is 4 and tamanho_rua
// is 3, the description c01r05 yields R05. A statement that uses this must name the address table
// e and the chamber table c.
QString component(const char *name)
{
    return QStringLiteral("substr(upper(e.descricao),c.posicao_%1,c.tamanho_%1)%1").arg(QLatin1String(name));
}

} // namespace

// The five aliases become field names in the SELECT of findAddress. No comma follows the last
// part, so a column added after this list needs its own. The value is built by calls at program
// start, so static initialisers in other source files cannot count on it being ready.
const QString kAddressComponents = QStringList{component("camara"), component("rua"), component("coluna"),
                                        component("nivel"), component("apto")}
                                .join(QStringLiteral(", "));

namespace {

// Statements are written as lists of lines but run as one string; the newline keeps the last word
// of a line apart from the first word of the next.
QString text(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }

} // namespace

// Walks the labels that lie at the address in the inventory's warehouse and are neither cancelled
// nor marked expedido. For each it writes a history row and then sets bloqueado to :p_operacao; 1
// records the operation's blocking reason and any other value its unblocking reason. An operation
// that lacks either reason or the sector yields no rows, so nothing changes. The COMMIT stands
// inside the loop, so the history row and the flag of one label are stored together, one label at
// a time.
const QStringList kBlockLabelsBlock = {
    QStringLiteral("BEGIN"),
    QStringLiteral("  FOR r_lote_entrada IN (SELECT le.id_lote_entrada,"),
    QStringLiteral("                                op.id_setor_industria,"),
    QStringLiteral("                                op.id_motivo_bloqueio,"),
    QStringLiteral("                                op.id_motivo_desbloqueio"),
    QStringLiteral("                           FROM korva_pcp.lote_entrada le,"),
    QStringLiteral("                                korva_pcp.inventario inv,"),
    QStringLiteral("                                korva_pcp.operacao_inventario op"),
    QStringLiteral("                          WHERE inv.id_inventario = :p_id_inventario"),
    QStringLiteral("                            AND op.codigo_operacao = inv.codigo_operacao"),
    QStringLiteral("                            AND le.codigo_almoxarifado = inv.codigo_almoxarifado"),
    QStringLiteral("                            AND le.id_endereco_almoxarifado = :p_id_endereco_almoxarifado"),
    QStringLiteral("                            AND le.cancelado = 0"),
    QStringLiteral("                            AND le.expedido = 0"),
    QStringLiteral("                            AND op.id_motivo_bloqueio IS NOT NULL"),
    QStringLiteral("                            AND op.id_motivo_desbloqueio IS NOT NULL"),
    QStringLiteral("                            AND op.id_setor_industria IS NOT NULL) LOOP"),
    QStringLiteral("    INSERT INTO korva_pcp.hist_bloqueio_lote_entrada"),
    QStringLiteral("      (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado,"),
    QStringLiteral("       data_operacao, usuario)"),
    QStringLiteral("    VALUES"),
    QStringLiteral("      (korva_pcp.sq_hist_bloqueio_lote_entrada.nextval, r_lote_entrada.id_lote_entrada,"),
    QStringLiteral("       r_lote_entrada.id_setor_industria,"),
    QStringLiteral("       decode(:p_operacao,1,r_lote_entrada.id_motivo_bloqueio,r_lote_entrada.id_motivo_desbloqueio),"),
    QStringLiteral("       :p_operacao, sysdate, user);"),
    QStringLiteral("    UPDATE korva_pcp.lote_entrada"),
    QStringLiteral("       SET bloqueado = :p_operacao"),
    QStringLiteral("     WHERE id_lote_entrada = r_lote_entrada.id_lote_entrada;"),
    QStringLiteral("    COMMIT;"),
    QStringLiteral("  END LOOP;"),
    QStringLiteral("END;")};

// Takes the product's sequence, not the code the user knows, so the code must be resolved through
// findProduct first. The key is a bind too and has to be drawn before the insert.
const QStringList ItemsService::kInsertProduct = {
    QStringLiteral("INSERT /*PRG #8262*/ INTO korva_pcp.inventario_produto"),
    QStringLiteral("  (id_inventario_produto, id_inventario, sequencial_produto)"),
    QStringLiteral("VALUES (:id_inventario_produto, :id_inventario, :sequencial_produto)")};

// Stores the warehouse beside the address id, because checkAddress and the stock test in
// releaseAddress compare both.
const QStringList ItemsService::kInsertAddress = {
    QStringLiteral("INSERT INTO korva_pcp.inventario_endereco"),
    QStringLiteral("  (id_inventario_endereco, id_inventario, codigo_almoxarifado, id_endereco_almoxarifado)"),
    QStringLiteral("VALUES (:id_inventario_endereco, :id_inventario, :codigo_almoxarifado, :id_endereco_almoxarifado)")};

ItemsService::ItemsService(db::Connection &connection) : connection_(connection) {}

// The values are taken by position, so the SELECT list and the indexes 0, 1 and 2 must change
// together. A null or unknown state becomes Pendente, in which counts do not forbid a removal and
// adding an address blocks no labels.
InventoryKeys ItemsService::storedKeys(InventoryId inventoryId)
{
    db::Query row(connection_, {QStringLiteral("SELECT codigo_almoxarifado, codigo_operacao, situacao"),
                                QStringLiteral("  FROM korva_pcp.inventario WHERE id_inventario = :id_inventario")});
    row.param(QStringLiteral("id_inventario")).setAsFloat(inventoryId);
    row.open();
    return {inventoryId, row.field(0).asFloat(), row.field(1).asString(),
            stateFromStored(row.field(2).value()).value_or(InventoryState::Pendente)};
}

// The sequence name is pasted into the SQL because an object name cannot be a bind variable; pass
// only names fixed in the code. Each call uses up a number, so an insert that fails afterwards
// leaves a gap in the keys.
QVariant ItemsService::nextValue(const char *sequence)
{
    return connection_.scalar(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(QLatin1String(sequence)));
}

// ---- products ----

std::optional<ItemsService::Product> ItemsService::findProduct(const QString &code)
{
    // The code is bound exactly as given. The callers trim it only for their blank test, so a code
    // with a leading space is looked up with that space.
    db::Query product(connection_, {QStringLiteral("SELECT sequencial_produto, descricao FROM korva_ven.produto"),
                                    QStringLiteral(" WHERE codigo_produto = :codigo_produto")});
    product.param(QStringLiteral("codigo_produto")).setAsString(code);
    product.open();
    // Both callers turn the missing value into ItemCheck::Unknown.
    if (product.isEmpty())
        return std::nullopt;
    return Product{product.field(0).asFloat(), product.field(1).asString()};
}

// Tests in the order blank, unknown, duplicate, so the answer names the first obstacle. itemId is
// the row being checked, which the duplicate test leaves out so that a stored row does not collide
// with itself.
ItemCheck ItemsService::checkProduct(InventoryId inventoryId, double itemId, const QString &code)
{
    if (code.trimmed().isEmpty())
        return ItemCheck::NoCode;
    if (!findProduct(code))
        return ItemCheck::Unknown;
    return productIncluded(inventoryId, itemId, code) ? ItemCheck::AlreadyIncluded : ItemCheck::Accepted;
}

bool ItemsService::productIncluded(InventoryId inventoryId, double itemId, const QString &code)
{
    // Looks for the same product code on other rows of the inventory. If row 7 already holds code
    // A, asking with itemId 7 counts 0 and gives false, while asking with itemId 0 counts 1 and
    // gives true.
    const QVariant duplicates = connection_.scalar(
        text({QStringLiteral("SELECT /*PRG #8262*/ COUNT(*)"),
              QStringLiteral("  FROM korva_pcp.inventario_produto ip, korva_ven.produto p"),
              QStringLiteral(" WHERE p.sequencial_produto = ip.sequencial_produto"),
              QStringLiteral("   AND ip.id_inventario = :id_inventario"),
              QStringLiteral("   AND ip.id_inventario_produto <> :id_inventario_produto"),
              QStringLiteral("   AND p.codigo_produto = :codigo_produto")}),
        {{QStringLiteral("id_inventario"), inventoryId},
         {QStringLiteral("id_inventario_produto"), itemId},
         {QStringLiteral("codigo_produto"), code}});
    return duplicates.toInt() > 0;
}

// Looks only at count rows; unlike checkProductRemoval it considers neither barcode reads nor the
// state of the inventory.
bool ItemsService::productUncounted(double itemId)
{
    return connection_
               .scalar(QStringLiteral("SELECT /*PRG #8262*/ COUNT(*) FROM korva_pcp.inventario_contagem"
                                      " WHERE id_inventario_produto = :id_inventario_produto"),
                       {{QStringLiteral("id_inventario_produto"), itemId}})
               .toInt()
           == 0;
}

ItemCheck ItemsService::checkProductRemoval(double itemId, double productSequence, InventoryState situacao)
{
    const QVariant reads = connection_.scalar(
        text({QStringLiteral("SELECT /*PRG #8262*/ (SELECT COUNT(*) FROM korva_pcp.inventario_contagem"),
              QStringLiteral("         WHERE id_inventario_produto = :id_inventario_produto)"),
              QStringLiteral("     + (SELECT COUNT(*) FROM korva_pcp.inventario_codbar"),
              QStringLiteral("         WHERE sequencial_produto = :sequencial_produto) FROM dual")}),
        {{QStringLiteral("id_inventario_produto"), itemId}, {QStringLiteral("sequencial_produto"), productSequence}});
    // The && binds before the ?:, so a refusal needs both reads and a state other than Pendente.
    // With 3 reads the answer is Counted in Iniciado or Finalizado but Accepted in Pendente; with
    // 0 reads it is Accepted in all three.
    return reads.toInt() > 0 && situacao != InventoryState::Pendente ? ItemCheck::Counted : ItemCheck::Accepted;
}

// Issues no commit of its own; removeProduct calls it inside its unit of work.
void ItemsService::deleteProductOccurrences(double itemId)
{
    connection_.execute(QStringLiteral(" DELETE FROM    korva_pcp.inventario_ocorrencias io  WHERE io.id_inventario_produto         = :ID_INVENTARIO_PRODUTO"),
                        {{QStringLiteral("ID_INVENTARIO_PRODUTO"), itemId}});
}

// Follows the same steps as checkProduct but keeps the product it finds, because the insert needs
// its sequence.
ItemCheck ItemsService::addProduct(InventoryId inventoryId, const QString &code)
{
    if (code.trimmed().isEmpty())
        return ItemCheck::NoCode;
    const std::optional<Product> product = findProduct(code);
    if (!product)
        return ItemCheck::Unknown;
    // The new row has no key yet, so 0 is passed as the row to leave out.
    if (productIncluded(inventoryId, 0, code))
        return ItemCheck::AlreadyIncluded;
    // Opened only after the checks, so the early returns above leave no transaction behind.
    // commit() is reached only when neither drawing the key nor the insert throws.
    db::TransactionGuard unitOfWork(connection_);
    connection_.execute(text(kInsertProduct), {{QStringLiteral("id_inventario_produto"), nextValue("KORVA_PCP.SQ_INVENTARIO_PRODUTO")},
                                               {QStringLiteral("id_inventario"), inventoryId},
                                               {QStringLiteral("sequencial_produto"), product->sequence}});
    unitOfWork.commit();
    return ItemCheck::Accepted;
}

ItemCheck ItemsService::removeProduct(double itemId, InventoryState situacao)
{
    // The caller passes only the key of the inventory's product row, while the removal check also
    // needs the product's own sequence.
    const double product = connection_
                               .scalar(QStringLiteral("SELECT sequencial_produto FROM korva_pcp.inventario_produto"
                                                      " WHERE id_inventario_produto = :i"),
                                       {{QStringLiteral("i"), itemId}})
                               .toDouble();
    if (const ItemCheck check = checkProductRemoval(itemId, product, situacao); check != ItemCheck::Accepted)
        return check;
    // The occurrences refer to the product row by its key, so they are deleted before it, and one
    // commit covers both deletes.
    db::TransactionGuard unitOfWork(connection_);
    deleteProductOccurrences(itemId);
    connection_.execute(QStringLiteral("DELETE /*PRG #8262*/ FROM korva_pcp.inventario_produto"
                                       " WHERE id_inventario_produto = :i"),
                        {{QStringLiteral("i"), itemId}});
    unitOfWork.commit();
    return ItemCheck::Accepted;
}

// The package procedure receives only the inventory's key and picks the products itself. Nothing
// comes back about what was added, so a caller that shows the products has to read them again.
void ItemsService::includeAllProductsOfWarehouse(InventoryId inventoryId)
{
    db::TransactionGuard unitOfWork(connection_);
    connection_.execute(text({QStringLiteral("BEGIN /*PRG #8262*/"),
                              QStringLiteral("  korva_pcp.pkg_inventario.incluir_produtos_almoxarifado(:id_inventario);"),
                              QStringLiteral("END;")}),
                        {{QStringLiteral("id_inventario"), inventoryId}});
    unitOfWork.commit();
}

// ---- addresses ----

double ItemsService::operationOwnAddress(const QString &operation)
{
    const QVariant address = connection_.scalar(
        QStringLiteral("SELECT id_endereco_almoxarifado FROM korva_pcp.operacao_inventario"
                       " WHERE codigo_operacao = :codigo_operacao"),
        {{QStringLiteral("codigo_operacao"), operation}});
    // findAddress compares with <>, and in SQL a comparison with null is never true, so a null
    // here would filter out all addresses. With -1 an address such as 40 passes, since 40 <> -1
    // holds.
    return address.isNull() ? -1 : address.toDouble();
}

std::optional<QVariantMap> ItemsService::findAddress(const InventoryKeys &keys, double code)
{
    // The code is matched against busca within the inventory's warehouse, and both the address and
    // its chamber must be active. The operation's own address is excluded, so it is reported as
    // not found and cannot be added to an inventory.
    db::Query address(connection_,
                      {QStringLiteral("SELECT c.codigo_camara, c.descricao descricao_camara, e.busca,"),
                       QStringLiteral("       e.id_endereco_almoxarifado, e.descricao descricao_endereco, c.id_camara,"),
                       QStringLiteral("       ") + kAddressComponents,
                       QStringLiteral("  FROM korva_mat.endereco_almoxarifado e, korva_mat.camara c"),
                       QStringLiteral(" WHERE c.id_camara = e.id_camara"),
                       QStringLiteral("   AND e.id_endereco_almoxarifado <> :endereco_operacao"),
                       QStringLiteral("   AND c.ativo = 1"),
                       QStringLiteral("   AND e.busca = :busca"),
                       QStringLiteral("   AND e.codigo_almoxarifado = :codigo_almoxarifado"),
                       QStringLiteral("   AND e.ativo = 1")});
    address.param(QStringLiteral("endereco_operacao")).setAsFloat(operationOwnAddress(keys.operation));
    address.param(QStringLiteral("busca")).setAsFloat(code);
    address.param(QStringLiteral("codigo_almoxarifado")).setAsFloat(keys.warehouse);
    address.open();
    if (address.isEmpty())
        return std::nullopt;
    QVariantMap fields;
    // Copies the first row under its field names. QVariantMap keys are case sensitive and the
    // aliases are written in lower case, so upper-casing them gives callers one fixed spelling,
    // such as the ID_ENDERECO_ALMOXARIFADO that addAddress reads.
    for (int index = 0; index < address.fieldCount(); ++index)
        fields.insert(address.field(index).name().toUpper(), address.field(index).value());
    return fields;
}

// The code serves only the blank test; the duplicate test goes by addressId. Whether the address
// exists is not tested here, so the id must come from a lookup such as findAddress.
ItemCheck ItemsService::checkAddress(const InventoryKeys &keys, double inventoryAddressId, double addressId,
                                     const QString &code)
{
    if (code.trimmed().isEmpty())
        return ItemCheck::NoCode;
    // The row under check is left out by its own key, as in productIncluded, so an address already
    // stored does not count as its own duplicate.
    const QVariant duplicates = connection_.scalar(
        text({QStringLiteral("SELECT COUNT(*) FROM korva_pcp.inventario_endereco"),
              QStringLiteral(" WHERE id_inventario = :id_inventario"),
              QStringLiteral("   AND codigo_almoxarifado = :codigo_almoxarifado"),
              QStringLiteral("   AND id_inventario_endereco <> :id_inventario_endereco"),
              QStringLiteral("   AND id_endereco_almoxarifado = :id_endereco_almoxarifado")}),
        {{QStringLiteral("id_inventario"), keys.inventoryId},
         {QStringLiteral("codigo_almoxarifado"), keys.warehouse},
         {QStringLiteral("id_inventario_endereco"), inventoryAddressId},
         {QStringLiteral("id_endereco_almoxarifado"), addressId}});
    return duplicates.toInt() > 0 ? ItemCheck::AlreadyIncluded : ItemCheck::Accepted;
}

bool ItemsService::addressUncounted(InventoryId inventoryId, double addressId)
{
    // The inventory is reached through its product rows, so counts made at the same address for
    // another inventory are not included. Only label counts matter here; a pallet count without
    // any label count leaves the address uncounted, whereas checkAddressRemoval adds it in.
    const QVariant counts = connection_.scalar(
        text({QStringLiteral("SELECT COUNT(*)"),
              QStringLiteral("  FROM korva_pcp.inventario_produto ip"),
              QStringLiteral("  JOIN korva_pcp.inventario_contagem ic ON ic.id_inventario_produto = ip.id_inventario_produto"),
              QStringLiteral("  LEFT JOIN korva_pcp.inventario_contagem_pallet icp"),
              QStringLiteral("         ON icp.id_inventario_contagem_pallet = ic.id_inventario_contagem_pallet"),
              QStringLiteral(" WHERE ip.id_inventario = :id_inventario"),
              QStringLiteral("   AND ic.id_endereco_almoxarifado = :id_endereco_almoxarifado")}),
        {{QStringLiteral("id_inventario"), inventoryId}, {QStringLiteral("id_endereco_almoxarifado"), addressId}});
    return counts.toInt() == 0;
}

ItemCheck ItemsService::checkAddressRemoval(const InventoryKeys &keys, double inventoryAddressId, double addressId)
{
    // Label counts made at the address and pallet counts of this inventory address: either is a count
    // that deleting the address would orphan.
    const QVariant counts = connection_.scalar(
        text({QStringLiteral("SELECT (SELECT COUNT(*)"),
              QStringLiteral("          FROM korva_pcp.inventario_contagem ic, korva_pcp.inventario_produto ip"),
              QStringLiteral("         WHERE ip.id_inventario_produto = ic.id_inventario_produto"),
              QStringLiteral("           AND ip.id_inventario = :id_inventario"),
              QStringLiteral("           AND ic.id_endereco_almoxarifado = :id_endereco_almoxarifado)"),
              QStringLiteral("     + (SELECT COUNT(*) FROM korva_pcp.inventario_contagem_pallet icp"),
              QStringLiteral("         WHERE icp.id_inventario_endereco = :id_inventario_endereco) contagens"),
              QStringLiteral("  FROM dual")}),
        {{QStringLiteral("id_inventario"), keys.inventoryId},
         {QStringLiteral("id_endereco_almoxarifado"), addressId},
         {QStringLiteral("id_inventario_endereco"), inventoryAddressId}});
    // One label count and two pallet counts add up to 3, which gives Counted in a started or
    // finished inventory but Accepted in a pending one.
    return counts.toInt() > 0 && keys.situacao != InventoryState::Pendente ? ItemCheck::Counted : ItemCheck::Accepted;
}

// Clears what depends on an inventory address but leaves the address row itself to the caller,
// which also opens the transaction. Say product A has stock at addresses 10 and 11, both in the
// inventory, and product B only at 10: releasing 10 keeps A and deletes B, provided B has no count
// and no barcode read. A product without stock at the released address is not touched.
void ItemsService::releaseAddress(const InventoryKeys &keys, double inventoryAddressId, double addressId)
{
    const QVariantMap address = {{QStringLiteral("id_inventario"), keys.inventoryId},
                                 {QStringLiteral("id_inventario_endereco"), inventoryAddressId}};
    // An occurrence goes only if a label count shares its product row, pallet count and count
    // number, and that pallet count belongs to this inventory address. Occurrences of the same
    // product from other addresses therefore stay.
    connection_.execute(
        text({QStringLiteral("DELETE FROM korva_pcp.inventario_ocorrencias io"),
              QStringLiteral(" WHERE EXISTS (SELECT 1"),
              QStringLiteral("  FROM korva_pcp.inventario_contagem_pallet icp, korva_pcp.inventario_contagem ic,"),
              QStringLiteral("       korva_pcp.inventario_produto ip"),
              QStringLiteral(" WHERE icp.id_inventario_endereco = :id_inventario_endereco"),
              QStringLiteral("   AND ic.id_inventario_contagem_pallet = icp.id_inventario_contagem_pallet"),
              QStringLiteral("   AND ic.numero_contagem = icp.numero_contagem"),
              QStringLiteral("   AND ic.id_pallet = icp.id_pallet"),
              QStringLiteral("   AND ip.id_inventario_produto = ic.id_inventario_produto"),
              QStringLiteral("   AND ip.id_inventario = :id_inventario"),
              QStringLiteral("   AND io.id_inventario_produto = ic.id_inventario_produto"),
              QStringLiteral("   AND io.id_inventario_contagem_pallet = ic.id_inventario_contagem_pallet"),
              QStringLiteral("   AND io.numero_contagem = ic.numero_contagem)")}),
        address);
    // Products belong to the inventory, not to an address: one that was counted or read, or that has
    // stock at another address of the inventory, stays.
    connection_.execute(
        text({QStringLiteral("DELETE FROM korva_pcp.inventario_produto ip"),
              QStringLiteral(" WHERE ip.id_inventario = :id_inventario"),
              QStringLiteral("   AND ip.sequencial_produto IN (SELECT le.sequencial_produto"),
              QStringLiteral("                                   FROM korva_pcp.lote_entrada le"),
              QStringLiteral("                                  WHERE le.id_endereco_almoxarifado = :id_endereco_almoxarifado"),
              QStringLiteral("                                    AND le.codigo_almoxarifado = :codigo_almoxarifado"),
              QStringLiteral("                                    AND le.cancelado = 0"),
              QStringLiteral("                                    AND le.expedido = 0)"),
              QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_pcp.inventario_contagem ic"),
              QStringLiteral("                    WHERE ic.id_inventario_produto = ip.id_inventario_produto)"),
              QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_pcp.inventario_codbar cb"),
              QStringLiteral("                    WHERE cb.id_inventario = ip.id_inventario"),
              QStringLiteral("                      AND cb.sequencial_produto = ip.sequencial_produto)"),
              QStringLiteral("   AND NOT EXISTS (SELECT 1"),
              QStringLiteral("                     FROM korva_pcp.inventario_endereco ie, korva_pcp.lote_entrada le"),
              QStringLiteral("                    WHERE ie.id_inventario = ip.id_inventario"),
              QStringLiteral("                      AND ie.id_endereco_almoxarifado <> :id_endereco_almoxarifado"),
              QStringLiteral("                      AND le.id_endereco_almoxarifado = ie.id_endereco_almoxarifado"),
              QStringLiteral("                      AND le.codigo_almoxarifado = ie.codigo_almoxarifado"),
              QStringLiteral("                      AND le.sequencial_produto = ip.sequencial_produto"),
              QStringLiteral("                      AND le.cancelado = 0"),
              QStringLiteral("                      AND le.expedido = 0)")}),
        {{QStringLiteral("id_inventario"), keys.inventoryId},
         {QStringLiteral("id_endereco_almoxarifado"), addressId},
         {QStringLiteral("codigo_almoxarifado"), keys.warehouse}});
    // The counterpart of addAddress, which blocks with 1 in the same state; 0 clears bloqueado and
    // records the unblocking reason.
    if (keys.situacao == InventoryState::Iniciado)
        BloqueiaDesbloqueiaLotesEndereco(keys.inventoryId, addressId, 0);
}

// Pass 1 to block or 0 to unblock: the number is stored as it is in bloqueado and in the history
// row, besides choosing the reason. The call does not report how many labels it changed, so an
// address without matching labels looks the same as one with many.
void ItemsService::BloqueiaDesbloqueiaLotesEndereco(InventoryId inventoryId, double addressId, int operation)
{
    connection_.execute(text(kBlockLabelsBlock), {{QStringLiteral("P_ID_INVENTARIO"), inventoryId},
                                                  {QStringLiteral("P_OPERACAO"), operation},
                                                  {QStringLiteral("P_ID_ENDERECO_ALMOXARIFADO"), addressId}});
}

// The warehouse, operation and state all come from keys and are not read again here, so they must
// match the stored inventory.
ItemCheck ItemsService::addAddress(const InventoryKeys &keys, double code)
{
    const std::optional<QVariantMap> address = findAddress(keys, code);
    if (!address)
        return ItemCheck::Unknown;
    const double addressId = address->value(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).toDouble();
    // 0 is passed because the row has no key yet. A number turned into text is never blank, so
    // here the check comes down to the duplicate test.
    if (const ItemCheck check = checkAddress(keys, 0, addressId, QString::number(qint64(code)));
        check != ItemCheck::Accepted)
        return check;
    db::TransactionGuard unitOfWork(connection_);
    connection_.execute(text(kInsertAddress), {{QStringLiteral("id_inventario_endereco"), nextValue("KORVA_PCP.SQ_INVENTARIO_ENDERECO")},
                                               {QStringLiteral("id_inventario"), keys.inventoryId},
                                               {QStringLiteral("codigo_almoxarifado"), keys.warehouse},
                                               {QStringLiteral("id_endereco_almoxarifado"), addressId}});
    unitOfWork.commit();
    // Runs after the commit because the block commits label by label, so the address stays in the
    // inventory even if blocking then throws. In a state other than Iniciado the labels are left
    // as they are.
    if (keys.situacao == InventoryState::Iniciado)
        BloqueiaDesbloqueiaLotesEndereco(keys.inventoryId, addressId, 1);
    return ItemCheck::Accepted;
}

// The state in keys decides both the refusal and the unblocking, so take it from the inventory as
// it stands now, for instance through storedKeys.
ItemCheck ItemsService::removeAddress(const InventoryKeys &keys, double inventoryAddressId)
{
    // Label counts and stock are tied to the warehouse address, pallet counts to the inventory's
    // own address row, so the check needs both ids.
    const double addressId = connection_
                                 .scalar(QStringLiteral("SELECT id_endereco_almoxarifado FROM korva_pcp.inventario_endereco"
                                                        " WHERE id_inventario_endereco = :i"),
                                         {{QStringLiteral("i"), inventoryAddressId}})
                                 .toDouble();
    if (const ItemCheck check = checkAddressRemoval(keys, inventoryAddressId, addressId); check != ItemCheck::Accepted)
        return check;
    db::TransactionGuard unitOfWork(connection_);
    // What depends on the address goes before the address row, whose key the pallet counts carry.
    releaseAddress(keys, inventoryAddressId, addressId);
    connection_.execute(QStringLiteral("DELETE FROM korva_pcp.inventario_endereco WHERE id_inventario_endereco = :i"),
                        {{QStringLiteral("i"), inventoryAddressId}});
    unitOfWork.commit();
    return ItemCheck::Accepted;
}

// The four components are rua, coluna, nivel and apto, in the order of kAddressComponents without
// camara, which chamberId stands for. They are bound by index and share one type, so a caller that
// swaps two hands the procedure the wrong part with no compile error.
void ItemsService::includeAddressesOfChamber(const InventoryKeys &keys, double chamberId,
                                             const std::array<QString, 4> &components)
{
    db::TransactionGuard unitOfWork(connection_);
    connection_.execute(text({QStringLiteral("begin"),
                              QStringLiteral("  korva_pcp.pkg_inventario.incluir_endereco_almoxarifado(:id_inventario,"),
                              QStringLiteral("    :codigo_almoxarifado, :id_camara, :rua, :coluna, :nivel, :apto);"),
                              QStringLiteral("end;")}),
                        {{QStringLiteral("id_inventario"), keys.inventoryId},
                         {QStringLiteral("codigo_almoxarifado"), keys.warehouse},
                         {QStringLiteral("id_camara"), chamberId},
                         {QStringLiteral("rua"), components[0]},
                         {QStringLiteral("coluna"), components[1]},
                         {QStringLiteral("nivel"), components[2]},
                         {QStringLiteral("apto"), components[3]}});
    unitOfWork.commit();
}

} // namespace inventory
