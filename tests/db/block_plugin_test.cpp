// The blocks exactly as the plug-in sends them.
#include "block_fixture.h"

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

} // namespace
