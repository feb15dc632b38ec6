// The blocks exactly as the plug-in sends them.
#include "block_fixture.h"

#include "db/DbError.h"

namespace {

class PluginBlockTest : public BlockTest {
protected:
    qint64 run(const QString &block, const QVariantMap &parameters = {})
    {
        return connection->execute(block, parameters);
    }
};

TEST_F(PluginBlockTest, HostProcedureCallsReceiveTheirArguments)
{
    const struct {
        QString block;
        QVariantMap parameters;
        QString procedure;
        QVariantList arguments;
    } cases[] = {
        {"BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", {{"empresa", 3.0}}, "korva.pkg_korva.set_empresa", {3.0}},
        {"BEGIN KORVA.SET_NLS_PARAMETERS; END;", {}, "korva.set_nls_parameters", {}},
        {"BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;", {},
         "korva_fis.pkg_inconsistencia_contabil.grava_inconsistencia", {}},
        {"BEGIN\n  KORVA_PCP.PKG_INVENTARIO.GERA_TEMP_CONTAGEM_ENDERECO(:P_ID_INVENTARIO,    \n:P_NUMERO_CONTAGEM); \n"
         "  COMMIT;\nEND;",
         {{"P_ID_INVENTARIO", 7.0}, {"P_NUMERO_CONTAGEM", 2.0}},
         "korva_pcp.pkg_inventario.gera_temp_contagem_endereco",
         {7.0, 2.0}},
        {" BEGIN\r\n   korva_pcp.pkg_controle_cont_inventario.insere_inventario_produto(:id_inventario); \r\n COMMIT;\r\n"
         " END;",
         {{"id_inventario", 7.0}},
         "korva_pcp.pkg_controle_cont_inventario.insere_inventario_produto",
         {7.0}},
        {" BEGIN \n   KORVA_MAT.PKG_INTEGRACAO.ENVIA_INVENTARIO(\n'15','D');\nEND;", {},
         "korva_mat.pkg_integracao.envia_inventario", {"15", "D"}},
        {" BEGIN \n   KORVA_MAT.PKG_INTEGRACAO.ENVIA_RECLASSIFICACAO(\n'O''Brien','A','12,5');\nEND;", {},
         "korva_mat.pkg_integracao.envia_reclassificacao", {"O'Brien", "A", "12,5"}},
    };
    for (const auto &c : cases) {
        calls.clear();
        recordCalls(c.procedure);
        run(c.block, c.parameters);
        ASSERT_EQ(calls.value(c.procedure).size(), 1) << c.block.toStdString();
        EXPECT_EQ(calls.value(c.procedure)[0], c.arguments) << c.block.toStdString();
    }
}

TEST_F(PluginBlockTest, CountSnapshotBlockCommitsWorkPendingOnTheConnection)
{
    recordCalls("korva_pcp.pkg_inventario.gera_temp_contagem_endereco");
    connection->executeNative("CREATE TABLE marks (id INTEGER)");
    connection->startTransaction();
    connection->executeNative("INSERT INTO marks VALUES (1)");
    run("BEGIN\n  KORVA_PCP.PKG_INVENTARIO.GERA_TEMP_CONTAGEM_ENDERECO(:P_ID_INVENTARIO,    \n:P_NUMERO_CONTAGEM); \n"
        "  COMMIT;\nEND;",
        {{"P_ID_INVENTARIO", 7.0}, {"P_NUMERO_CONTAGEM", 1.0}});
    EXPECT_FALSE(connection->inTransaction());
    auto other = db::SqliteConnection::open(dir.file("plant.db"));
    EXPECT_EQ(other->scalarNative("SELECT count(*) FROM marks").toInt(), 1);
}

// Releasing count 1 when an inventory starts and withdrawing it when it is deactivated.
const QString kReleaseCountBlock =
    "BEGIN\n"
    "  IF NVL(:SITUACAO,0) = 1 THEN\n"
    "    UPDATE KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO\n"
    "       SET DATA_LIBERACAO = :DATA_LIBERACAO,\n"
    "           USUARIO_LIBERACAO = :USUARIO_LIBERACAO\n"
    "     WHERE ID_INVENTARIO = :ID_INVENTARIO;\n"
    "    IF SQL%ROWCOUNT = 0 THEN\n"
    "      INSERT INTO KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO\n"
    "        (ID_CONTROLE_CONTAGEM_INVENTARI, ID_INVENTARIO, NUMERO_CONTAGEM_LIBERADA, DATA_LIBERACAO, USUARIO_LIBERACAO)\n"
    "      VALUES\n"
    "        (KORVA_PCP.SQ_CONTROLE_CONTAGEM_INVENTARI.NEXTVAL, :ID_INVENTARIO, 1, :DATA_LIBERACAO, :USUARIO_LIBERACAO);\n"
    "    END IF;\n"
    "  ELSE\n"
    "    DELETE KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO\n"
    "     WHERE ID_INVENTARIO = :ID_INVENTARIO\n"
    "       AND NUMERO_CONTAGEM_LIBERADA = 1;\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;";

// Run before an inventory header is deleted.
const QString kDeleteUncountedReleasesBlock =
    "BEGIN\n"
    "  delete korva_pcp.controle_contagem_inventario controle\n"
    "   where not exists (select 1\n"
    "                       from korva_pcp.inventario_produto produto,\n"
    "                            korva_pcp.inventario_contagem contagem\n"
    "                      where produto.id_inventario_produto = contagem.id_inventario_produto\n"
    "                        and produto.id_inventario = controle.id_inventario\n"
    "                        and contagem.numero_contagem = controle.numero_contagem_liberada)\n"
    "     and controle.id_inventario = :id_inventario ;\n"
    "  commit;\n"
    "END;";

class CountReleaseBlockTest : public PluginBlockTest {
protected:
    void SetUp() override
    {
        connection->executeNative(
            "CREATE TABLE \"korva_pcp.controle_contagem_inventario\" (id_controle_contagem_inventari NUMBER,"
            " id_inventario NUMBER, numero_contagem_liberada NUMBER, data_liberacao DATE, usuario_liberacao VARCHAR2(30));"
            "CREATE TABLE \"korva_pcp.inventario_produto\" (id_inventario_produto NUMBER, id_inventario NUMBER);"
            "CREATE TABLE \"korva_pcp.inventario_contagem\" (id_inventario_produto NUMBER, numero_contagem NUMBER)");
        connection->executeAutonomous(
            "INSERT INTO sequences (name, last_value) VALUES ('korva_pcp.sq_controle_contagem_inventari', 40)");
    }

    void addRelease(int id, int inventory, int count)
    {
        connection->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.controle_contagem_inventario\" VALUES "
                                                 "(%1, %2, %3, '2024-01-01 08:00:00', 'OLD')")
                                      .arg(id)
                                      .arg(inventory)
                                      .arg(count));
    }

    void releaseCount(const QVariant &state, const QDateTime &when, const QString &user)
    {
        run(kReleaseCountBlock,
            {{"ID_INVENTARIO", 7.0}, {"SITUACAO", state}, {"DATA_LIBERACAO", when}, {"USUARIO_LIBERACAO", user}});
    }

    // id/inventory/count/date/user of every release, in id order.
    QString releases()
    {
        return nativeValue("SELECT group_concat(row, ' | ') FROM (SELECT id_controle_contagem_inventari || '/' ||"
                           " id_inventario || '/' || numero_contagem_liberada || '/' || data_liberacao || '/' ||"
                           " usuario_liberacao AS row FROM \"korva_pcp.controle_contagem_inventario\""
                           " ORDER BY id_controle_contagem_inventari)")
            .toString();
    }
};

TEST_F(CountReleaseBlockTest, StartingInsertsTheFirstReleaseOnceAndRefreshesItLater)
{
    connection->startTransaction();
    releaseCount(1.0, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "ANA");
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(releases(), "41/7/1/2024-03-05 14:30:00/ANA");

    releaseCount(1.0, QDateTime(QDate(2024, 3, 6), QTime(9, 0)), "BIA");
    EXPECT_EQ(releases(), "41/7/1/2024-03-06 09:00:00/BIA");
}

TEST_F(CountReleaseBlockTest, StartingRefreshesEveryReleaseOfTheInventoryOnly)
{
    addRelease(1, 7, 1);
    addRelease(2, 7, 2);
    addRelease(3, 8, 1);
    releaseCount(1.0, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "ANA");
    EXPECT_EQ(releases(), "1/7/1/2024-03-05 14:30:00/ANA | 2/7/2/2024-03-05 14:30:00/ANA | "
                          "3/8/1/2024-01-01 08:00:00/OLD");
}

TEST_F(CountReleaseBlockTest, DeactivatingDeletesOnlyTheFirstCountRelease)
{
    for (const QVariant &state : {QVariant(0.0), QVariant()}) {
        connection->executeNative("DELETE FROM \"korva_pcp.controle_contagem_inventario\"");
        addRelease(1, 7, 1);
        addRelease(2, 7, 2);
        addRelease(3, 8, 1);
        releaseCount(state, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "ANA");
        EXPECT_EQ(releases(), "2/7/2/2024-01-01 08:00:00/OLD | 3/8/1/2024-01-01 08:00:00/OLD")
            << state.toString().toStdString();
    }
}

TEST_F(CountReleaseBlockTest, DeletingAHeaderRemovesItsReleasesWithoutCounts)
{
    addRelease(1, 7, 1);
    addRelease(2, 7, 2);
    addRelease(3, 7, 3);
    addRelease(4, 8, 2);
    connection->executeNative("INSERT INTO \"korva_pcp.inventario_produto\" VALUES (70, 7), (80, 8);"
                              "INSERT INTO \"korva_pcp.inventario_contagem\" VALUES (70, 1), (80, 3)");
    connection->startTransaction();
    run(kDeleteUncountedReleasesBlock, {{"id_inventario", 7.0}});
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(nativeValue("SELECT group_concat(id_controle_contagem_inventari) FROM"
                          " (SELECT id_controle_contagem_inventari FROM \"korva_pcp.controle_contagem_inventario\""
                          " ORDER BY 1)")
                  .toString(),
              "1,4");
}

// Blocking the labels in stock at an address while it is counted, and unblocking them.
const QString kBlockLabelsBlock =
    "BEGIN\n"
    "  FOR r_lote_entrada IN (SELECT le.id_lote_entrada,\n"
    "                                op.id_setor_industria,\n"
    "                                op.id_motivo_bloqueio,\n"
    "                                op.id_motivo_desbloqueio\n"
    "                           FROM korva_pcp.lote_entrada le,\n"
    "                                korva_pcp.inventario inv,\n"
    "                                korva_pcp.operacao_inventario op\n"
    "                          WHERE inv.id_inventario = :p_id_inventario\n"
    "                            AND op.codigo_operacao = inv.codigo_operacao\n"
    "                            AND le.codigo_almoxarifado = inv.codigo_almoxarifado\n"
    "                            AND le.id_endereco_almoxarifado = :p_id_endereco_almoxarifado\n"
    "                            AND le.cancelado = 0\n"
    "                            AND le.expedido = 0\n"
    "                            AND op.id_motivo_bloqueio IS NOT NULL\n"
    "                            AND op.id_motivo_desbloqueio IS NOT NULL\n"
    "                            AND op.id_setor_industria IS NOT NULL) LOOP\n"
    "    INSERT INTO korva_pcp.hist_bloqueio_lote_entrada\n"
    "      (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado,\n"
    "       data_operacao, usuario)\n"
    "    VALUES\n"
    "      (korva_pcp.sq_hist_bloqueio_lote_entrada.nextval, r_lote_entrada.id_lote_entrada,\n"
    "       r_lote_entrada.id_setor_industria,\n"
    "       decode(:p_operacao,1,r_lote_entrada.id_motivo_bloqueio,r_lote_entrada.id_motivo_desbloqueio),\n"
    "       :p_operacao, sysdate, user);\n"
    "    UPDATE korva_pcp.lote_entrada\n"
    "       SET bloqueado = :p_operacao\n"
    "     WHERE id_lote_entrada = r_lote_entrada.id_lote_entrada;\n"
    "    COMMIT;\n"
    "  END LOOP;\n"
    "END;";

class LabelBlockingBlockTest : public PluginBlockTest {
protected:
    void SetUp() override
    {
        connection->setUserName("KORVA_OPERADOR");
        connection->executeNative(
            "CREATE TABLE \"korva_pcp.operacao_inventario\" (codigo_operacao NUMBER, id_setor_industria NUMBER,"
            " id_motivo_bloqueio NUMBER, id_motivo_desbloqueio NUMBER);"
            "CREATE TABLE \"korva_pcp.inventario\" (id_inventario NUMBER, codigo_almoxarifado NUMBER,"
            " codigo_operacao NUMBER);"
            "CREATE TABLE \"korva_pcp.lote_entrada\" (id_lote_entrada NUMBER, codigo_almoxarifado NUMBER,"
            " id_endereco_almoxarifado NUMBER, cancelado NUMBER, expedido NUMBER, bloqueado NUMBER);"
            "CREATE TABLE \"korva_pcp.hist_bloqueio_lote_entrada\" (id_hist_bloqueio_lote_entrada NUMBER,"
            " id_lote_entrada NUMBER, id_setor_industria NUMBER, id_motivo_bloqueio NUMBER, bloqueado NUMBER,"
            " data_operacao DATE, usuario VARCHAR2(30));"
            "INSERT INTO \"korva_pcp.operacao_inventario\" VALUES (10, 5, 21, 22), (11, NULL, 21, 22);"
            "INSERT INTO \"korva_pcp.inventario\" VALUES (7, 1, 10), (8, 1, 11);"
            "INSERT INTO \"korva_pcp.lote_entrada\" VALUES (100, 1, 50, 0, 0, 0), (101, 1, 50, 0, 0, 0),"
            " (102, 1, 50, 1, 0, 0), (103, 1, 50, 0, 1, 0), (104, 1, 51, 0, 0, 0), (105, 2, 50, 0, 0, 0)");
        connection->executeAutonomous(
            "INSERT INTO sequences (name, last_value) VALUES ('korva_pcp.sq_hist_bloqueio_lote_entrada', 0)");
    }

    void blockLabels(double inventory, double operation)
    {
        run(kBlockLabelsBlock,
            {{"P_ID_INVENTARIO", inventory}, {"P_OPERACAO", operation}, {"P_ID_ENDERECO_ALMOXARIFADO", 50.0}});
    }

    QString blockedLabels()
    {
        return nativeValue("SELECT group_concat(id_lote_entrada) FROM (SELECT id_lote_entrada FROM"
                           " \"korva_pcp.lote_entrada\" WHERE bloqueado = 1 ORDER BY 1)")
            .toString();
    }

    // label/sector/motive/blocked/user of every history row, in id order.
    QString history()
    {
        return nativeValue("SELECT group_concat(row, ' | ') FROM (SELECT id_hist_bloqueio_lote_entrada || ':' ||"
                           " id_lote_entrada || '/' || id_setor_industria || '/' || id_motivo_bloqueio || '/' ||"
                           " bloqueado || '/' || usuario AS row FROM \"korva_pcp.hist_bloqueio_lote_entrada\""
                           " WHERE data_operacao IS NOT NULL ORDER BY id_lote_entrada, id_hist_bloqueio_lote_entrada)")
            .toString();
    }
};

TEST_F(LabelBlockingBlockTest, BlocksAndUnblocksTheLabelsInStockAtTheAddress)
{
    blockLabels(7, 1);
    EXPECT_EQ(blockedLabels(), "100,101");
    const QString blocked = history();

    blockLabels(7, 0);
    EXPECT_EQ(blockedLabels(), "");
    const QStringList rows = history().split(" | ");
    ASSERT_EQ(rows.size(), 4) << history().toStdString();
    EXPECT_TRUE(QStringList({rows[0], rows[2]}).join(" | ") == blocked) << history().toStdString();
    for (int row : {0, 2})
        EXPECT_TRUE(rows[row].endsWith("/5/21/1/KORVA_OPERADOR")) << rows[row].toStdString();
    for (int row : {1, 3})
        EXPECT_TRUE(rows[row].endsWith("/5/22/0/KORVA_OPERADOR")) << rows[row].toStdString();
    EXPECT_EQ(nativeValue("SELECT group_concat(id_hist_bloqueio_lote_entrada) FROM (SELECT"
                          " id_hist_bloqueio_lote_entrada FROM \"korva_pcp.hist_bloqueio_lote_entrada\" ORDER BY 1)")
                  .toString(),
              "1,2,3,4");
}

TEST_F(LabelBlockingBlockTest, OperationWithoutSectorBlocksNothing)
{
    blockLabels(8, 1);
    EXPECT_EQ(blockedLabels(), "");
    EXPECT_EQ(history(), "");
}

TEST_F(LabelBlockingBlockTest, FailurePartWayKeepsTheLabelsAlreadyCommitted)
{
    connection->executeNative("CREATE TRIGGER refuse_second BEFORE INSERT ON \"korva_pcp.hist_bloqueio_lote_entrada\""
                              " WHEN (SELECT count(*) FROM \"korva_pcp.hist_bloqueio_lote_entrada\") >= 1"
                              " BEGIN SELECT RAISE(ABORT, 'history refused'); END");
    connection->startTransaction();
    EXPECT_THROW(blockLabels(7, 1), db::DbError);
    connection->rollback();
    auto other = db::SqliteConnection::open(dir.file("plant.db"));
    EXPECT_EQ(other->scalarNative("SELECT count(*) FROM \"korva_pcp.lote_entrada\" WHERE bloqueado = 1").toInt(), 1);
    EXPECT_EQ(other->scalarNative("SELECT count(*) FROM \"korva_pcp.hist_bloqueio_lote_entrada\"").toInt(), 1);
}

TEST_F(PluginBlockTest, InconsistencyListIsFilledAndEmptiedByItsBlocks)
{
    connection->executeNative("CREATE TABLE \"korva_fis.inconsistencia_contabilizacao\" (mensagem VARCHAR2(200))");
    connection->registerProcedure("korva_fis.pkg_inconsistencia_contabil.grava_inconsistencia",
                                  [this](db::Connection &, const QVariantList &) {
                                      connection->executeNative("INSERT INTO \"korva_fis.inconsistencia_contabilizacao\""
                                                                " VALUES ('conta sem contrapartida')");
                                  });
    recordCalls("korva_fis.pkg_inconsistencia_contabil.zera_inconsistencia");
    run("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(nativeValue("SELECT count(*) FROM \"korva_fis.inconsistencia_contabilizacao\"").toInt(), 1);
    run("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(calls.value("korva_fis.pkg_inconsistencia_contabil.zera_inconsistencia").size(), 1);
    EXPECT_EQ(nativeValue("SELECT count(*) FROM \"korva_fis.inconsistencia_contabilizacao\"").toInt(), 0);
}

} // namespace
