/*
 * Writes a small test warehouse and inventories of it straight into the tables, and reads the
 * snapshot marks back as one line. writeWarehouse() comes first, because the rest refers to its
 * addresses, products and labels by fixed ids. startedInventory() draws new ids from the sequences
 * and records count 1; recordCountTwo() adds the second count to an inventory made that way. The
 * private helpers write the release, the readings and the pallet record that both counts are built
 * from.
 */
#include "ClosingPlant.h"

#include "db/Types.h"
#include "host/standin/database/NativeSql.h"

namespace closing_plant {

namespace {

// The operation codes 91 to 94 must agree with the Operation enum, whose value is written into the
// inventory. Pallet 500 holds labels 95001 and 95002 (22 kg), 501 holds 95003 and 502 holds 95006
// and 95007 (10 kg). Label 95005 is marked as shipped and has neither address nor pallet. A change
// to a label here must be carried into the table in the header and into the readings below.
const char *kWarehouse900 = R"sql(
INSERT INTO "korva_mat.almoxarifado" VALUES (900, 'Câmaras de teste', 1, 1);
INSERT INTO "korva_mat.camara" (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO, ATIVO)
  VALUES (901, 1, 'CÂMARA A', 900, 1), (902, 2, 'CÂMARA B', 900, 1);
INSERT INTO "korva_mat.endereco_almoxarifado" VALUES
  (9101, 900, 91, 'A-01', 901, 1), (9102, 900, 92, 'B-01', 902, 1), (9103, 900, 93, 'CORREDOR', NULL, 1);
INSERT INTO "korva_ven.produto" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
    APURACAO_QUANTIDADE_EXPEDIDA) VALUES (9001, 90001, 'PICANHA TESTE', 'KG', 0), (9002, 90002, 'COSTELA TESTE', 'KG', 0);
INSERT INTO "korva_pcp.lote_entrada" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO,
    ID_ENDERECO_ALMOXARIFADO, ID_PALLET, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_VALIDADE, EXPEDIDO)
  VALUES (95001, 9001, 900, 9101, 500, 1, 10, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0),
         (95002, 9001, 900, 9101, 500, 2, 12, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0),
         (95003, 9002, 900, 9102, 501, 3, 5, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0),
         (95004, 9002, 900, 9103, NULL, 4, 7, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0),
         (95005, 9001, 900, NULL, NULL, 5, 8, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 1),
         (95006, 9002, 900, 9102, 502, 6, 4, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0),
         (95007, 9002, 900, 9102, 502, 7, 6, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0);
INSERT INTO "korva_pcp.operacao_inventario" (CODIGO_OPERACAO, DESCRICAO, TIPO_OPERACAO, NUMERO_CONTAGEM,
    REALIZAR_CONTAGEM_PALLET, REALIZAR_CONTAGEM_ENDERECO, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO, ID_MOTIVO_DESBLOQUEIO)
  VALUES (91, 'PALLET TESTE', 'C', 2, 1, 1, 1, 1, 2), (92, 'CORREÇÃO TESTE', 'P', 1, 1, 1, 1, 1, 2),
         (93, 'ENDEREÇO TESTE', 'C', 2, 0, 1, 1, 1, 2), (94, 'PRODUTO TESTE', 'C', 2, 0, 0, NULL, NULL, NULL);
)sql";

qint64 next(db::Connection &connection, const char *sequence)
{
    return connection.nextSequenceValue(QLatin1String(sequence));
}

// Each call adds a release row for the count, so call it once per count of an inventory.
void release(db::Connection &connection, qint64 inventory, int count)
{
    connection.executeNative(QStringLiteral("INSERT INTO \"korva_pcp.controle_contagem_inventario\""
                                            " (ID_CONTROLE_CONTAGEM_INVENTARI, ID_INVENTARIO, NUMERO_CONTAGEM_LIBERADA,"
                                            " DATA_LIBERACAO, USUARIO_LIBERACAO) VALUES (%1, %2, %3, '%4', 'KORVA')")
                                 .arg(next(connection, "korva_pcp.sq_controle_contagem_inventari"))
                                 .arg(inventory)
                                 .arg(count)
                                 .arg(standin::now()));
}

// Readings refer to the inventory's product row, not to the product itself, so that row must exist
// before count() is called.
qint64 inventoryProduct(db::Connection &connection, qint64 inventory, qint64 product)
{
    return standin::scalar(connection, QStringLiteral("SELECT ID_INVENTARIO_PRODUTO FROM \"korva_pcp.inventario_produto\""
                                                      " WHERE ID_INVENTARIO = %1 AND SEQUENCIAL_PRODUTO = %2")
                                           .arg(inventory)
                                           .arg(product))
        .toLongLong();
}

// One label read in a count at an address and pallet (0 for none), optionally under a pallet record.
void count(db::Connection &connection, qint64 inventory, qint64 product, qint64 label, int number,
           qint64 address, qint64 pallet, qint64 palletRecord = 0)
{
    // nullif turns a 0 into NULL, so label 95004 with pallet 0 is stored as lying on no pallet,
    // and a reading without a pallet record gets an empty reference.
    connection.executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_contagem\" (ID_INVENTARIO_CONTAGEM,"
                                            " ID_INVENTARIO_PRODUTO, NUMERO_CONTAGEM, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO,"
                                            " ID_PALLET, ID_INVENTARIO_CONTAGEM_PALLET, DATA_LEITURA, USUARIO_LEITURA)"
                                            " VALUES (%1, %2, %3, %4, nullif(%5, 0), nullif(%6, 0), nullif(%7, 0),"
                                            " '%8', 'COLETOR')")
                                 .arg(next(connection, "korva_pcp.sq_inventario_contagem"))
                                 .arg(inventoryProduct(connection, inventory, product))
                                 .arg(number)
                                 .arg(label)
                                 .arg(address)
                                 .arg(pallet)
                                 .arg(palletRecord)
                                 .arg(standin::now()));
}

// Records pallet 502 as counted whole in count 1. Its 11 kg differ on purpose from the 10 kg of
// its labels (4 + 6), so a result tells which of the two weights it was built from.
qint64 palletRecord(db::Connection &connection, qint64 inventory)
{
    const qint64 id = next(connection, "korva_pcp.sq_inventario_contagem");
    // The address row is looked up in the inventory, so address 9102 must have been added before;
    // otherwise nothing is inserted although an id is still returned. The chained arg() calls fill
    // the markers by number, not by position: the inventory goes to %2 although %3 stands earlier
    // in the text.
    connection.executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_contagem_pallet\""
                                            " (ID_INVENTARIO_CONTAGEM_PALLET, NUMERO_CONTAGEM, ID_PALLET, ID_INVENTARIO_ENDERECO,"
                                            " SEQUENCIAL_PRODUTO, VOLUME, PESO, DATA_PRODUCAO, DATA_VALIDADE, DATA_CRIACAO,"
                                            " USUARIO_CRIACAO) SELECT %1, 1, 502, ID_INVENTARIO_ENDERECO, 9002, 2, 11,"
                                            " '2026-01-01 00:00:00', '2026-06-01 00:00:00', '%3', 'OPERADOR'"
                                            " FROM \"korva_pcp.inventario_endereco\" WHERE ID_INVENTARIO = %2"
                                            " AND ID_ENDERECO_ALMOXARIFADO = 9102")
                                 .arg(id)
                                 .arg(inventory)
                                 .arg(standin::now()));
    return id;
}

} // namespace

// The text holds accented letters, hence the conversion from UTF-8. Its ids are fixed, so it is
// meant to be written once per database.
void writeWarehouse(db::Connection &connection) { connection.executeNative(QString::fromUtf8(kWarehouse900)); }

// The steps depend on one another: the pallet record needs the address rows, the readings need the
// product rows, and the last two readings need the id of the pallet record.
qint64 startedInventory(db::Connection &connection, Operation operation)
{
    const qint64 id = next(connection, "korva_pcp.sq_inventario");
    // The inventory's own type is 'P' for the pallet correction and 'I' for the other three:
    // Operation::Address gives 'I' with operation code 93.
    const char kind = operation == Operation::PalletCorrection ? 'P' : 'I';
    // The inventory is dated yesterday at midnight and its count starts 24 hours ago, so both lie
    // before the readings, which are stamped with the current time.
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    connection.executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario\" (ID_INVENTARIO, DATA, CODIGO_ALMOXARIFADO,"
                                            " SITUACAO, TIPO_OPERACAO, CODIGO_OPERACAO, DATA_INICIO_CONTAGEM, CUSTO_MEDIO)"
                                            " VALUES (%1, '%4', 900, 1, '%2', %3, '%5', 0)")
                                 .arg(id)
                                 .arg(QLatin1Char(kind))
                                 .arg(int(operation))
                                 .arg(db::toStoredDateTime(yesterday.date().startOfDay()), db::toStoredDateTime(yesterday)));
    // These three addresses are the ones the inventory covers; a label booked at another address
    // of the warehouse lies outside it.
    for (const qint64 address : {9101, 9102, 9103})
        connection.executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_endereco\" (ID_INVENTARIO_ENDERECO,"
                                                " ID_INVENTARIO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO)"
                                                " VALUES (%1, %2, 900, %3)")
                                     .arg(next(connection, "korva_pcp.sq_inventario_endereco"))
                                     .arg(id)
                                     .arg(address));
    for (const qint64 product : {kProductA, kProductB})
        connection.executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_produto\" (ID_INVENTARIO_PRODUTO,"
                                                " ID_INVENTARIO, SEQUENCIAL_PRODUTO) VALUES (%1, %2, %3)")
                                     .arg(next(connection, "korva_pcp.sq_inventario_produto"))
                                     .arg(id)
                                     .arg(product));
    release(connection, id, 1);
    // The returned id goes into the readings of 95006 and 95007 below, which marks them as read
    // through the whole pallet rather than one by one.
    const qint64 wholePallet = palletRecord(connection, id);
    count(connection, id, kProductA, 95001, 1, 9101, 500);
    // Label 95002 is booked at 9101 on pallet 500 but read elsewhere, and 95005 is read although
    // shipped. Count 1 thus finds three labels of product 9001, 10 + 12 + 8 = 30 kg.
    count(connection, id, kProductA, 95002, 1, 9102, 600);
    count(connection, id, kProductA, 95005, 1, 9102, 600);
    // Product 9002 has four labels in stock, 22 kg, but 95003 is left unread, so count 1 finds
    // three of them with 7 + 4 + 6 = 17 kg.
    count(connection, id, kProductB, 95004, 1, 9103, 0);
    count(connection, id, kProductB, 95006, 1, 9102, 502, wholePallet);
    count(connection, id, kProductB, 95007, 1, 9102, 502, wholePallet);
    return id;
}

// Needs an inventory from startedInventory(), whose product rows the readings look up. Without
// label 95005, product 9001 comes to two labels and 22 kg, against three and 30 kg in count 1.
void recordCountTwo(db::Connection &connection, qint64 inventory)
{
    release(connection, inventory, 2);
    count(connection, inventory, kProductA, 95001, 2, 9101, 500);
    count(connection, inventory, kProductA, 95002, 2, 9101, 500);
    count(connection, inventory, kProductB, 95004, 2, 9103, 0);
    // Pallet 502 is read label by label this time: no pallet record is passed, so the reference
    // stays NULL.
    count(connection, inventory, kProductB, 95006, 2, 9102, 502);
    count(connection, inventory, kProductB, 95007, 2, 9102, 502);
}

// A label in both counts appears twice, and the count sorts before the label: 95001 and 95002 of
// count 1 come first, then the same two of count 2. A null count number sorts as 1.
QString marks(db::Connection &connection, qint64 inventory)
{
    // The mark is cast to text because it shares a coalesce with '-', which stands for a mark that
    // is not set.
    return standin::joined(connection,
                           QStringLiteral("SELECT ID_LOTE_ENTRADA || ':' || coalesce(CAST(ATUALIZAR_CONFORME_CONTAGEM AS TEXT),"
                                          " '-') FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = %1"
                                          " ORDER BY coalesce(NUMERO_CONTAGEM, 1), ID_LOTE_ENTRADA")
                               .arg(inventory),
                           QStringLiteral(" "));
}

} // namespace closing_plant
