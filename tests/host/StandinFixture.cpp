/*
 * Builds the database that the tests deriving from StandinFixture work on and gives them helpers
 * to add inventories and counts and to read stock. SetUp creates either a server database or an
 * embedded file, opens the main connection and loads the plant rows, whose codes the tests and
 * helpers refer to by number. The helpers work through that main connection, so what they write
 * belongs to any transaction a test has started on it.
 */
#include "StandinFixture.h"

#include "host/standin/database/StandinDatabase.h"
#include "support/Backend.h"

namespace standin_tests {

namespace {

// Company 1 owns warehouse 10, company 2 warehouse 20. Address descriptions "CC-RR-LL-NN-AA": chamber 1 lays
// out all five components, chamber 2 only street and column. Address 105 is operation 2's own address, 104 is
// inactive. Products: 1 weighed (KG, EAN 7890000000011 for company 1), 2 counted by the units of its labels,
// 3 weighed. Labels 1001-1004 are in stock in warehouse 10, 1005 was shipped, 1006 is in warehouse 20.
// Operations: 1 counts products, 2 counts by address and has its block motives, 3 counts by pallet and address.
const char *kPlant = R"sql(
INSERT INTO "korva_fis.empresa" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Korva Carnes'), (2, 'Frigorífico Sul');
INSERT INTO "korva_mat.almoxarifado" VALUES (10, 'Câmaras frias', 1, 1), (20, 'Expedição', 2, 1), (30, 'Antigo', 1, 0);
INSERT INTO "korva_mat.camara" (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, CODIGO_ALMOXARIFADO, ATIVO, POSICAO_CAMARA,
    TAMANHO_CAMARA, POSICAO_RUA, TAMANHO_RUA, POSICAO_COLUNA, TAMANHO_COLUNA, POSICAO_NIVEL, TAMANHO_NIVEL,
    POSICAO_APTO, TAMANHO_APTO)
  VALUES (1, 1, 'Câmara 01', 10, 1, 1, 2, 4, 2, 7, 2, 10, 2, 13, 2),
         (2, 2, 'Câmara 02', 10, 1, NULL, NULL, 4, 2, 7, 2, 10, NULL, NULL, NULL);
INSERT INTO "korva_mat.endereco_almoxarifado" VALUES
  (101, 10, 1, '01-01-01-01-01', 1, 1), (102, 10, 2, '01-01-02-01-01', 1, 1), (103, 10, 3, '01-02-01-01-01', 1, 1),
  (104, 10, 4, '01-02-02-01-01', 1, 0), (105, 10, 5, '01-09-01-01-01', 1, 1),
  (201, 10, 6, '02-01-01', 2, 1), (202, 10, 7, '02-02-01', 2, 1);
INSERT INTO "korva_mat.material" VALUES (1, 'Carne', 0);
INSERT INTO "korva_ven.produto" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL,
    APURACAO_QUANTIDADE_EXPEDIDA)
  VALUES (1, 1001, 'Picanha', 'KG', 1, 0), (2, 1002, 'Linguiça', 'CX', 1, 1), (3, 1003, 'Costela', 'KG', 1, 0);
INSERT INTO "korva_ven.produto_ean" VALUES (1, 1, '7890000000011');
INSERT INTO "korva_pcp.lote_entrada" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO,
    ID_ENDERECO_ALMOXARIFADO, ID_PALLET, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO, EXPEDIDO)
  VALUES (1001, 1, 10, 101, 500, 1, 10, 1, '2026-01-01 08:00:00', 0),
         (1002, 1, 10, 101, 500, 2, 12, 1, '2026-01-01 08:00:00', 0),
         (1003, 2, 10, 102, NULL, 3, 5, 4, '2026-01-02 08:00:00', 0),
         (1004, 3, 10, 103, NULL, 4, 20, 1, '2026-01-02 08:00:00', 0),
         (1005, 1, 10, 103, NULL, 5, 11, 1, '2026-01-02 08:00:00', 1),
         (1006, 3, 20, NULL, NULL, 6, 30, 1, '2026-01-02 08:00:00', 0);
INSERT INTO "korva_pcp.setor_industria" VALUES (1, 'Estoque');
INSERT INTO "korva_pcp.motivo_bloqueio" VALUES (1, 'Inventário', 1), (2, 'Fim do inventário', 0);
INSERT INTO "korva_pcp.operacao_inventario" (CODIGO_OPERACAO, DESCRICAO, TIPO_OPERACAO, NUMERO_CONTAGEM,
    REALIZAR_CONTAGEM_PALLET, REALIZAR_CONTAGEM_ENDERECO, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO,
    ID_MOTIVO_DESBLOQUEIO, ID_ENDERECO_ALMOXARIFADO)
  VALUES (1, 'Contagem de produtos', 'C', 2, 0, 0, NULL, NULL, NULL, NULL),
         (2, 'Contagem por endereço', 'C', 2, 0, 1, 1, 1, 2, 105),
         (3, 'Contagem por pallet', 'C', 2, 1, 1, 1, 1, 2, 105);
)sql";

} // namespace

// The database has to exist before connect() is called, and the server pointer set here is what
// connect() later uses to choose between server and file.
void StandinFixture::SetUp()
{
    if (testing_support::onServer())
        server = std::make_unique<ServerDatabase>();
    else
        standin::createDatabase(dir.file(QStringLiteral("standin.db")));
    // db is declared after server and dir in the fixture, so it is destroyed first and the
    // connection closes before the database or directory behind it goes away.
    db = connect();
    db->executeNative(QString::fromUtf8(kPlant));
}

// The caller owns the connection and may hold several to the same database, each with its own user
// name and transactions. Calling it before SetUp has run would find no database.
std::unique_ptr<db::Connection> StandinFixture::connect(const QString &user)
{
    auto connection = standin::openDatabase(server ? server->uri() : dir.file(QStringLiteral("standin.db")));
    connection->setUserName(user);
    return connection;
}

// The markers are filled in the order id, state, operation, which differs from the parameter
// order. createInventory(11, 3) thus writes operation 3 with the default state 1. The fixed date
// and warehouse match those used by balance().
void StandinFixture::createInventory(qint64 id, qint64 operation, int state)
{
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario\" (ID_INVENTARIO, DATA, CODIGO_ALMOXARIFADO,"
                                     " SITUACAO, CODIGO_OPERACAO) VALUES (%1, '2026-01-10 00:00:00', 10, %2, %3)")
                          .arg(id)
                          .arg(state)
                          .arg(operation));
}

// An address or pallet of 0 means none and is stored as NULL through nullif, so countLabel(120,
// 1002) records label 1002 in count 1 with neither. The inventory product row is one the caller
// has inserted.
void StandinFixture::countLabel(qint64 inventoryProductId, qint64 label, qint64 count, qint64 address, qint64 pallet)
{
    // Drawn from the sequence so that repeated calls get different keys.
    const QString key = QString::number(db->nextSequenceValue(QStringLiteral("korva_pcp.sq_inventario_contagem")));
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_contagem\" (ID_INVENTARIO_CONTAGEM,"
                                     " ID_INVENTARIO_PRODUTO, NUMERO_CONTAGEM, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO,"
                                     " ID_PALLET) VALUES (%1, %2, %3, %4, nullif(%5, 0), nullif(%6, 0))")
                          .arg(key)
                          .arg(inventoryProductId)
                          .arg(count)
                          .arg(label)
                          .arg(address)
                          .arg(pallet));
}

std::pair<double, double> StandinFixture::balance(qint64 product)
{
    // The procedure loads the table that the query below reads, so it has to run first. Its date
    // and warehouse are the ones createInventory() writes.
    db->callProcedure(QStringLiteral("korva_pcp.pkg_consulta_estoque.carrega_registros_est06"),
                      {0, QStringLiteral("2026-01-10 00:00:00"), 0, 10, 1, 0, 0, 0});
    auto row = db->prepareNative(QStringLiteral(
        "SELECT QUANTIDADE_SALDO_ESTOQUE, PESO_SALDO_ESTOQUE FROM"
        " \"korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque\" WHERE SEQUENCIAL_PRODUTO = :produto"
        " AND CODIGO_ALMOXARIFADO = 10"));
    row->bind(QStringLiteral("produto"), product);
    // A product without a row counts as zero quantity and weight, so the caller can't tell a
    // missing product from an empty balance.
    if (!row->step())
        return {0, 0};
    return {row->value(0).toDouble(), row->value(1).toDouble()};
}

} // namespace standin_tests
