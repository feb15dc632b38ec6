/*
 * Checks that what belongs to one database connection stays separate from another. One test writes
 * a log entry on a second connection while the first rolls back; the other gives two users their
 * own sessions and compares the lists they see.
 */
#include "StandinFixture.h"

namespace standin_tests {
namespace {

class AutonomousTest : public StandinFixture {};

TEST_F(AutonomousTest, SecondConnectionWritesTheIntegrationLogWhileTheFirstHoldsATransaction)
{
    // This connection starts no transaction of its own, so its insert is kept whatever happens on
    // db.
    auto integration = connect();
    db->startTransaction();
    // Writes inside the open transaction, so the second connection has to get its insert through
    // while the first has changes pending.
    createInventory(1, 1);

    const double key = integration->nextSequenceValue(QStringLiteral("korva_mat.sq_integracao_log"));
    auto insert = integration->prepareNative(QStringLiteral(
        "INSERT INTO \"korva_mat.integracao_log\" (ID_INTEGRACAO_LOG, CHAVE, SITUACAO, JSON_ENVIO, RESOLVE_INTEGRACAO)"
        " VALUES (:id, '1', 'ERRO DESCONHECIDO', '{}', 1)"));
    insert->bind(QStringLiteral("id"), key);
    insert->step();

    db->rollback();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM \"korva_pcp.inventario\"")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM \"korva_mat.integracao_log\"")).toInt(), 1);
}

TEST_F(AutonomousTest, AccountingInconsistenciesAreListedPerSessionUserAndConsumed)
{
    db->executeAutonomous(QStringLiteral(
        "INSERT INTO \"korva_fis.erro_contabilizacao_online\" (USUARIO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO,"
        " DESCRICAO_ERRO) VALUES ('ANA', 1, '2026-01-10 00:00:00', 7, 'NF', '123', 'Conta não parametrizada'),"
        " ('BETO', 1, '2026-01-10 00:00:00', 8, 'NF', '124', 'Centro de custo inválido')"));
    // The name is given in lower case, yet has to match the errors stored for ANA.
    auto ana = connect(QStringLiteral("ana"));
    auto beto = connect(QStringLiteral("BETO"));
    const QString listed = QStringLiteral("SELECT min(CHAVE) FROM \"korva_fis.inconsistencia_contabilizacao\"");

    ana->callProcedure(QStringLiteral("korva_fis.pkg_inconsistencia_contabil.grava_inconsistencia"), {});
    EXPECT_EQ(standin::scalar(*ana, listed).toString(), QStringLiteral("7"));
    // min() over no rows is NULL and reads as empty text. BETO has an error waiting, but only
    // ana's session has loaded its list.
    EXPECT_EQ(standin::scalar(*beto, listed).toString(), QString()) << "the list is private to the session";

    // Empties the session's list and removes ANA's stored errors too. ANA sorts before BETO, so a
    // leftover ANA row would show up in the min(USUARIO) below.
    ana->callProcedure(QStringLiteral("korva_fis.pkg_inconsistencia_contabil.zera_inconsistencia"), {});
    EXPECT_EQ(standin::scalar(*ana, listed).toString(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT min(USUARIO) FROM \"korva_fis.erro_contabilizacao_online\""))
                  .toString(),
              QStringLiteral("BETO"));
}

} // namespace
} // namespace standin_tests
