/*
 * Builds demo plants in fresh SQLite files and judges them by SQL counts. The base fixture creates
 * a database, fills it for a size and a seed, and hands the open connection to the test, which
 * reads it back through count() or digest(). The plain tests look at size names, repeatability, a
 * refused second run and rows that must exist. The parameterized tests run for two sizes and look
 * for rows that must not exist, and for sequences that lag behind the stored keys.
 */
#include "db/DbError.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/demo/DemoData.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

using standin::DemoSize;

// Holds the temporary directory of one test and the helpers that fill and read a plant. The
// connections are locals of the test bodies, so they are destroyed before the fixture and its
// directory member; a connection kept as a member declared before dir would outlive the directory
// object.
class DemoDataTest : public ::testing::Test {
protected:
    // The order is fixed: the file is created by path, then opened, and only the open connection
    // can be filled. The caller owns the result. Each name maps to one file in dir, so two plants
    // in one test need different names. The default seed of 1 gives tests that don't care about
    // the seed the same input on each run.
    std::unique_ptr<db::SqliteConnection> generate(const QString &name, DemoSize size, quint32 seed = 1)
    {
        const QString path = dir.file(name);
        standin::createDatabase(path);
        auto connection = standin::open(path);
        standin::generateDemoData(*connection, size, seed);
        return connection;
    }

    // Expects a query whose first value is a number, here a count, a maximum or a comparison.
    // SQLite yields 1 or 0 for a comparison, so a query can also answer yes or no through this
    // helper.
    static qint64 count(db::SqliteConnection &connection, const QString &sql)
    {
        return connection.scalarNative(sql).toLongLong();
    }

    // Every row of the tables, in key order, hashed.
    static QByteArray digest(db::SqliteConnection &connection)
    {
        // Only these tables enter the digest; a difference confined to another one, such as
        // korva_pcp.operacao_inventario, does not change it. The dot is part of the table name,
        // because the statement below puts the whole text inside one pair of quotes.
        const QStringList tables = {"korva_mat.endereco_almoxarifado", "korva_ven.produto",  "korva_pcp.lote_entrada",
                                    "korva_pcp.inventario",            "korva_pcp.inventario_contagem",
                                    "korva_pcp.inventario_codbar",     "korva_pcp.inventario_contagem_pallet"};
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &table : tables) {
            // The hash depends on the order of the rows, and SQL promises none without ORDER BY.
            // Sorting by the first column makes equal tables hash alike as long as that column has
            // no duplicates, so a table added to the list needs its key in first place.
            auto statement = connection.prepareNative(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
            // The bar after each value keeps column borders in the hash: the values 1 and 23 enter
            // as 1|23|, while 12 and 3 enter as 12|3|. Without it both rows would add the same
            // bytes.
            while (statement->step())
                for (int column = 0; column < statement->columnCount(); ++column)
                    hash.addData((statement->value(column).toString() + QLatin1Char('|')).toUtf8());
        }
        return hash.result();
    }

    testing_support::TempDir dir;
};

// The three accepted spellings differ in letter case, so matching has to ignore it. Among the
// refused names, "smal" shows that the beginning of a valid name is not enough, and the empty name
// must throw instead of falling back to a default size.
TEST_F(DemoDataTest, SizeNamesAreRecognisedAndOthersRefused)
{
    EXPECT_EQ(standin::demoSizeFromName("small"), DemoSize::Small);
    EXPECT_EQ(standin::demoSizeFromName("Demo"), DemoSize::Demo);
    EXPECT_EQ(standin::demoSizeFromName("LARGE"), DemoSize::Large);
    for (const char *name : {"", "huge", "smal"})
        EXPECT_THROW(standin::demoSizeFromName(name), db::DbError) << name;
}

// The two plants with seed 7 lie in separate files, so equal digests mean that the rows were
// generated alike twice. The plant with seed 8 guards the other side: a generator that ignored its
// seed would pass the first comparison and fail the second.
TEST_F(DemoDataTest, TheSeedAloneDecidesTheRows)
{
    auto first = generate("first.db", DemoSize::Small, 7);
    auto again = generate("again.db", DemoSize::Small, 7);
    auto other = generate("other.db", DemoSize::Small, 8);
    EXPECT_EQ(digest(*first), digest(*again));
    EXPECT_NE(digest(*first), digest(*other));
}

// The first generation happens inside generate(). The second call gets the same connection, whose
// database is already filled, and must throw instead of adding to the rows or replacing them.
TEST_F(DemoDataTest, ASecondGenerationIsRefused)
{
    auto connection = generate("plant.db", DemoSize::Small);
    EXPECT_THROW(standin::generateDemoData(*connection, DemoSize::Small), db::DbError);
}

// What the smallest plant must show so that every path of the module has data to run on.
TEST_F(DemoDataTest, TheSmallPlantHasEveryCase)
{
    auto connection = generate("plant.db", DemoSize::Small);
    // Each pair is a label for the failure message and a query that must give more than zero.
    // SITUACAO is read as 0 pending, 1 started and 2 finalized. The queries ending in "= 4" and "=
    // 2" before FROM return 1 or 0, so they demand exactly that many units or companies, and a
    // fifth unit would fail. The administrator query has HAVING without GROUP BY: it yields 2 when
    // both companies are there and no row otherwise. The pallet query counts pallets, not labels,
    // since its inner query gives one row for each pallet with several labels.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"operation kind C", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario" WHERE TIPO_OPERACAO = 'C' AND ATIVO = 1)"},
        {"operation kind R", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario" WHERE TIPO_OPERACAO = 'R' AND ATIVO = 1)"},
        {"operation kind B", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario" WHERE TIPO_OPERACAO = 'B' AND ATIVO = 1)"},
        {"operation kind P", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario" WHERE TIPO_OPERACAO = 'P' AND ATIVO = 1)"},
        {"counting by product", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario"
            WHERE REALIZAR_CONTAGEM_PALLET = 0 AND REALIZAR_CONTAGEM_ENDERECO = 0 AND ATIVO = 1)"},
        {"counting by address with sector and motives", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario"
            WHERE REALIZAR_CONTAGEM_PALLET = 0 AND REALIZAR_CONTAGEM_ENDERECO = 1 AND ID_SETOR_INDUSTRIA IS NOT NULL
              AND ID_MOTIVO_BLOQUEIO IS NOT NULL AND ID_MOTIVO_DESBLOQUEIO IS NOT NULL)"},
        {"counting by address without sector or motives", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario"
            WHERE REALIZAR_CONTAGEM_ENDERECO = 1 AND ID_SETOR_INDUSTRIA IS NULL AND ID_MOTIVO_BLOQUEIO IS NULL)"},
        {"counting by pallet", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario"
            WHERE REALIZAR_CONTAGEM_PALLET = 1 AND REALIZAR_CONTAGEM_ENDERECO = 1)"},
        {"operation with its own address", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario"
            WHERE ID_ENDERECO_ALMOXARIFADO IS NOT NULL)"},
        {"inactive operation", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario" WHERE ATIVO = 0)"},
        {"up to three counts", R"(SELECT count(*) FROM "korva_pcp.operacao_inventario" WHERE NUMERO_CONTAGEM = 3)"},
        {"motive kind I", R"(SELECT count(*) FROM "korva_pcp.motivo_inventario" WHERE TIPO_OPERACAO = 'I' AND ATIVO = 1)"},
        {"motive kind R", R"(SELECT count(*) FROM "korva_pcp.motivo_inventario" WHERE TIPO_OPERACAO = 'R' AND ATIVO = 1)"},
        {"motive kind B", R"(SELECT count(*) FROM "korva_pcp.motivo_inventario" WHERE TIPO_OPERACAO = 'B' AND ATIVO = 1)"},
        {"inactive motive", R"(SELECT count(*) FROM "korva_pcp.motivo_inventario" WHERE ATIVO = 0)"},
        {"pending inventory without releases", R"(SELECT count(*) FROM "korva_pcp.inventario" i WHERE SITUACAO = 0
            AND NOT EXISTS (SELECT 1 FROM "korva_pcp.controle_contagem_inventario" c WHERE c.ID_INVENTARIO = i.ID_INVENTARIO))"},
        {"started inventory with count 1 released", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            JOIN "korva_pcp.controle_contagem_inventario" c ON c.ID_INVENTARIO = i.ID_INVENTARIO
            WHERE i.SITUACAO = 1 AND c.NUMERO_CONTAGEM_LIBERADA = 1 AND i.DATA_INICIO_CONTAGEM IS NOT NULL)"},
        {"started address inventory with counts", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            JOIN "korva_pcp.inventario_endereco" e ON e.ID_INVENTARIO = i.ID_INVENTARIO WHERE i.SITUACAO = 1)"},
        {"started inventory with barcode reads", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            JOIN "korva_pcp.inventario_codbar" c ON c.ID_INVENTARIO = i.ID_INVENTARIO WHERE i.SITUACAO = 1)"},
        {"finalized inventory", R"(SELECT count(*) FROM "korva_pcp.inventario" WHERE SITUACAO = 2
            AND DATA_FIM_CONTAGEM IS NOT NULL)"},
        {"a second count", R"(SELECT count(*) FROM "korva_pcp.inventario_contagem" WHERE NUMERO_CONTAGEM = 2)"},
        {"pallet counts", R"(SELECT count(*) FROM "korva_pcp.inventario_contagem_pallet")"},
        {"label counts on a pallet count", R"(SELECT count(*) FROM "korva_pcp.inventario_contagem"
            WHERE ID_INVENTARIO_CONTAGEM_PALLET IS NOT NULL)"},
        {"unknown barcode", R"(SELECT count(*) FROM "korva_pcp.inventario_codbar" WHERE SEQUENCIAL_PRODUTO IS NULL)"},
        {"read without count number", R"(SELECT count(*) FROM "korva_pcp.inventario_codbar" WHERE NUMERO_CONTAGEM IS NULL)"},
        {"package EAN read of a weighed product", R"(SELECT count(*) FROM "korva_pcp.inventario_codbar" c
            JOIN "korva_ven.produto" p ON p.SEQUENCIAL_PRODUTO = c.SEQUENCIAL_PRODUTO
            JOIN "korva_ven.produto_ean" e ON e.SEQUENCIAL_PRODUTO = p.SEQUENCIAL_PRODUTO AND e.CODIGO_EAN = c.CODBAR
            WHERE p.CODIGO_UNIDADE_MEDIDA IN ('KG', 'LT'))"},
        {"user without insert, update and delete rights", R"(SELECT count(*) FROM "korva.usuario"
            WHERE NO_INSERT = 1 AND NO_UPDATE = 1 AND NO_DELETE = 1)"},
        {"user limited to one company", R"(SELECT count(*) FROM "korva.usuario_empresa" WHERE USUARIO IN
            (SELECT USUARIO FROM "korva.usuario_empresa" GROUP BY USUARIO HAVING count(*) = 1))"},
        {"administrator with both companies", R"(SELECT count(*) FROM "korva.usuario_empresa" WHERE USUARIO = 'KORVA'
            AND CODIGO_EMPRESA IN (1, 2) HAVING count(*) = 2)"},
        {"company using the stock base date", R"(SELECT count(*) FROM "korva_pcp.parametros"
            WHERE UTILIZA_DATA_BASE_INVENTARIO = 1)"},
        {"company without parameters", R"(SELECT count(*) FROM "korva_fis.empresa" e
            WHERE NOT EXISTS (SELECT 1 FROM "korva_pcp.parametros" p WHERE p.CODIGO_EMPRESA = e.CODIGO_EMPRESA))"},
        {"inactive warehouse outside the view", R"(SELECT count(*) FROM "korva_mat.almoxarifado" a WHERE ATIVO = 0
            AND NOT EXISTS (SELECT 1 FROM "korva_mat.v_almoxarifado" v WHERE v.CODIGO_ALMOXARIFADO = a.CODIGO_ALMOXARIFADO))"},
        {"chamber with a level position but no level size", R"(SELECT count(*) FROM "korva_mat.camara"
            WHERE POSICAO_NIVEL IS NOT NULL AND TAMANHO_NIVEL IS NULL)"},
        {"chamber without apartments", R"(SELECT count(*) FROM "korva_mat.camara" WHERE POSICAO_APTO IS NULL)"},
        {"inactive chamber", R"(SELECT count(*) FROM "korva_mat.camara" WHERE ATIVO = 0)"},
        {"inactive address", R"(SELECT count(*) FROM "korva_mat.endereco_almoxarifado" WHERE ATIVO = 0)"},
        {"cancelled label", R"(SELECT count(*) FROM "korva_pcp.lote_entrada" WHERE CANCELADO = 1)"},
        {"shipped label", R"(SELECT count(*) FROM "korva_pcp.lote_entrada" WHERE EXPEDIDO = 1)"},
        {"loose label", R"(SELECT count(*) FROM "korva_pcp.lote_entrada" WHERE ID_PALLET IS NULL)"},
        {"pallet of several labels", R"(SELECT count(*) FROM (SELECT ID_PALLET FROM "korva_pcp.lote_entrada"
            WHERE ID_PALLET IS NOT NULL GROUP BY ID_PALLET HAVING count(*) > 1))"},
        {"products of every unit", R"(SELECT count(DISTINCT CODIGO_UNIDADE_MEDIDA) = 4 FROM "korva_ven.produto")"},
        {"product counted by the label's quantity", R"(SELECT count(*) FROM "korva_ven.produto"
            WHERE APURACAO_QUANTIDADE_EXPEDIDA = 1)"},
        {"direct-application material", R"(SELECT count(*) FROM "korva_ven.produto" p
            JOIN "korva_mat.material" m ON m.CODIGO_MATERIAL = p.CODIGO_MATERIAL WHERE m.APLICACAO_DIRETA = 1)"},
        {"EAN codes of both companies", R"(SELECT count(DISTINCT CODIGO_EMPRESA) = 2 FROM "korva_ven.produto_ean")"},
        {"webhook API with its URL", R"(SELECT count(*) FROM "korva_mat.integracao_api"
            WHERE NOME = 'VeltranaWebhooks' AND URL = 'http://127.0.0.1:8089')"},
        {"inventory resource", R"(SELECT count(*) FROM "korva_mat.integracao_recurso"
            WHERE NOME_RECURSO = 'Inventario' AND STORED_PROCEDURE = 'inventario')"},
    };
    // EXPECT lets the loop go on after a failure, so one run names all the missing cases. A new
    // case needs only another pair, as long as its query gives a positive number when the case is
    // present.
    for (const auto &[what, sql] : cases)
        EXPECT_GT(count(*connection, sql), 0) << what;
    // Stands outside the table because it must find nothing, while the loop above demands at least
    // one row. The wildcards on both sides also catch the word in the middle of a longer name.
    EXPECT_EQ(count(*connection, R"(SELECT count(*) FROM "korva_mat.integracao_api"
                                    WHERE upper(NOME) LIKE '%PROTHEUS%')"), 0);
}

// Adds the plant size as a parameter to the same helpers. WithParamInterface is mixed in, not
// TestWithParam, because DemoDataTest already derives from ::testing::Test and a second Test base
// would make the class ambiguous.
class DemoInvariantsTest : public DemoDataTest, public ::testing::WithParamInterface<DemoSize> {};

// Rows that would break the rules the module and the host rely on; each query must find none.
TEST_P(DemoInvariantsTest, NoRowBreaksTheRules)
{
    auto connection = generate("plant.db", GetParam());
    // NULL decides several of these queries. The label query uses LEFT JOIN with IS NOT, so a
    // label in a warehouse but without an address row is a violation too; with <> the comparison
    // would be NULL and the row would slip through. The check on released counts compares with a
    // max() that is NULL when an inventory has no releases and then selects nothing, which is why
    // counts in pending inventories have a query of their own. GLOB '*[^0-9]*' matches a text with
    // at least one character that is no digit: A01 is reported, 001 is not.
    const std::vector<std::pair<const char *, const char *>> violations = {
        {"two open inventories in a warehouse", R"(SELECT count(*) FROM (SELECT CODIGO_ALMOXARIFADO
            FROM "korva_pcp.inventario" WHERE SITUACAO <> 2 GROUP BY CODIGO_ALMOXARIFADO HAVING count(*) > 1))"},
        {"open inventory in an inactive warehouse", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            JOIN "korva_mat.almoxarifado" a ON a.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO
            WHERE i.SITUACAO <> 2 AND a.ATIVO = 0)"},
        {"finalized inventory dated after an open one of its warehouse", R"(SELECT count(*)
            FROM "korva_pcp.inventario" f JOIN "korva_pcp.inventario" o ON o.CODIGO_ALMOXARIFADO = f.CODIGO_ALMOXARIFADO
            WHERE f.SITUACAO = 2 AND o.SITUACAO <> 2 AND (f.DATA > o.DATA OR f.ID_INVENTARIO > o.ID_INVENTARIO))"},
        {"label at an address of another warehouse", R"(SELECT count(*) FROM "korva_pcp.lote_entrada" l
            LEFT JOIN "korva_mat.endereco_almoxarifado" e ON e.ID_ENDERECO_ALMOXARIFADO = l.ID_ENDERECO_ALMOXARIFADO
            WHERE e.CODIGO_ALMOXARIFADO IS NOT l.CODIGO_ALMOXARIFADO)"},
        {"pallet spread over addresses", R"(SELECT count(*) FROM (SELECT ID_PALLET FROM "korva_pcp.lote_entrada"
            WHERE ID_PALLET IS NOT NULL GROUP BY ID_PALLET HAVING count(DISTINCT ID_ENDERECO_ALMOXARIFADO) > 1))"},
        {"two addresses of a chamber with the same components", R"(SELECT count(*) FROM (SELECT e.ID_CAMARA
            FROM "korva_mat.endereco_almoxarifado" e JOIN "korva_mat.camara" c ON c.ID_CAMARA = e.ID_CAMARA
            GROUP BY e.ID_CAMARA,
              substr(e.DESCRICAO, c.POSICAO_CAMARA, c.TAMANHO_CAMARA), substr(e.DESCRICAO, c.POSICAO_RUA, c.TAMANHO_RUA),
              substr(e.DESCRICAO, c.POSICAO_COLUNA, c.TAMANHO_COLUNA),
              CASE WHEN c.TAMANHO_NIVEL IS NULL THEN '' ELSE substr(e.DESCRICAO, c.POSICAO_NIVEL, c.TAMANHO_NIVEL) END,
              CASE WHEN c.TAMANHO_APTO IS NULL THEN '' ELSE substr(e.DESCRICAO, c.POSICAO_APTO, c.TAMANHO_APTO) END
            HAVING count(*) > 1))"},
        {"address component that is not a number", R"(SELECT count(*) FROM "korva_mat.endereco_almoxarifado" e
            JOIN "korva_mat.camara" c ON c.ID_CAMARA = e.ID_CAMARA
            WHERE substr(e.DESCRICAO, c.POSICAO_RUA, c.TAMANHO_RUA) GLOB '*[^0-9]*'
               OR substr(e.DESCRICAO, c.POSICAO_COLUNA, c.TAMANHO_COLUNA) GLOB '*[^0-9]*'
               OR (c.TAMANHO_NIVEL IS NOT NULL AND substr(e.DESCRICAO, c.POSICAO_NIVEL, c.TAMANHO_NIVEL) GLOB '*[^0-9]*')
               OR (c.TAMANHO_APTO IS NOT NULL AND substr(e.DESCRICAO, c.POSICAO_APTO, c.TAMANHO_APTO) GLOB '*[^0-9]*'))"},
        {"address code repeated in a warehouse", R"(SELECT count(*) FROM (SELECT 1 FROM "korva_mat.endereco_almoxarifado"
            GROUP BY CODIGO_ALMOXARIFADO, BUSCA HAVING count(*) > 1))"},
        {"counted label of another product or warehouse", R"(SELECT count(*) FROM "korva_pcp.inventario_contagem" c
            JOIN "korva_pcp.inventario_produto" ip ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO
            JOIN "korva_pcp.inventario" i ON i.ID_INVENTARIO = ip.ID_INVENTARIO
            JOIN "korva_pcp.lote_entrada" l ON l.ID_LOTE_ENTRADA = c.ID_LOTE_ENTRADA
            WHERE l.SEQUENCIAL_PRODUTO <> ip.SEQUENCIAL_PRODUTO OR l.CODIGO_ALMOXARIFADO <> i.CODIGO_ALMOXARIFADO
               OR l.CANCELADO = 1 OR l.EXPEDIDO = 1)"},
        {"label count on a pallet count that does not match it", R"(SELECT count(*) FROM "korva_pcp.inventario_contagem" c
            JOIN "korva_pcp.inventario_contagem_pallet" p ON p.ID_INVENTARIO_CONTAGEM_PALLET = c.ID_INVENTARIO_CONTAGEM_PALLET
            WHERE p.NUMERO_CONTAGEM <> c.NUMERO_CONTAGEM OR p.ID_PALLET IS NOT c.ID_PALLET)"},
        {"count beyond the released counts", R"(SELECT count(*) FROM "korva_pcp.inventario_contagem" c
            JOIN "korva_pcp.inventario_produto" ip ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO
            WHERE c.NUMERO_CONTAGEM > (SELECT max(NUMERO_CONTAGEM_LIBERADA) FROM "korva_pcp.controle_contagem_inventario" r
                                       WHERE r.ID_INVENTARIO = ip.ID_INVENTARIO))"},
        {"counts in a pending inventory", R"(SELECT count(*) FROM "korva_pcp.inventario" i WHERE i.SITUACAO = 0
            AND (EXISTS (SELECT 1 FROM "korva_pcp.inventario_codbar" b WHERE b.ID_INVENTARIO = i.ID_INVENTARIO)
              OR EXISTS (SELECT 1 FROM "korva_pcp.inventario_produto" ip JOIN "korva_pcp.inventario_contagem" c
                         ON c.ID_INVENTARIO_PRODUTO = ip.ID_INVENTARIO_PRODUTO WHERE ip.ID_INVENTARIO = i.ID_INVENTARIO)))"},
        {"address item of another warehouse or the operation's own", R"(SELECT count(*)
            FROM "korva_pcp.inventario_endereco" ie JOIN "korva_pcp.inventario" i ON i.ID_INVENTARIO = ie.ID_INVENTARIO
            JOIN "korva_pcp.operacao_inventario" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO
            JOIN "korva_mat.endereco_almoxarifado" e ON e.ID_ENDERECO_ALMOXARIFADO = ie.ID_ENDERECO_ALMOXARIFADO
            WHERE e.CODIGO_ALMOXARIFADO <> i.CODIGO_ALMOXARIFADO OR ie.CODIGO_ALMOXARIFADO <> i.CODIGO_ALMOXARIFADO
               OR e.ATIVO = 0 OR e.ID_ENDERECO_ALMOXARIFADO IS o.ID_ENDERECO_ALMOXARIFADO)"},
        {"address items in a product inventory", R"(SELECT count(*) FROM "korva_pcp.inventario_endereco" ie
            JOIN "korva_pcp.inventario" i ON i.ID_INVENTARIO = ie.ID_INVENTARIO
            JOIN "korva_pcp.operacao_inventario" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO
            WHERE o.REALIZAR_CONTAGEM_ENDERECO = 0)"},
        {"inventory of an inactive or misconfigured operation", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            JOIN "korva_pcp.operacao_inventario" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO
            WHERE o.ATIVO = 0 OR (o.REALIZAR_CONTAGEM_ENDERECO = 1 AND o.ID_SETOR_INDUSTRIA IS NULL))"},
        {"header kind that does not follow its operation", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            JOIN "korva_pcp.operacao_inventario" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO
            WHERE i.TIPO_OPERACAO <> CASE o.TIPO_OPERACAO WHEN 'C' THEN 'I' ELSE o.TIPO_OPERACAO END)"},
        {"motive missing, inactive or of another kind", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            LEFT JOIN "korva_pcp.motivo_inventario" m ON m.ID_MOTIVO_INVENTARIO = i.ID_MOTIVO_INVENTARIO
            WHERE (i.TIPO_OPERACAO IN ('R', 'B') AND m.ID_MOTIVO_INVENTARIO IS NULL)
               OR (m.ID_MOTIVO_INVENTARIO IS NOT NULL AND (m.ATIVO = 0 OR m.TIPO_OPERACAO <> i.TIPO_OPERACAO)))"},
        {"stock base date in a company that does not use it", R"(SELECT count(*) FROM "korva_pcp.inventario" i
            JOIN "korva_mat.almoxarifado" a ON a.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO
            LEFT JOIN "korva_pcp.parametros" p ON p.CODIGO_EMPRESA = a.CODIGO_EMPRESA
            WHERE (coalesce(p.UTILIZA_DATA_BASE_INVENTARIO, 0) = 1) <> (i.DATA_BASE_ESTOQUE IS NOT NULL))"},
    };
    // Some rules behind the zeros: an operation of kind C gives a header of kind I, while other
    // kinds keep their letter. Headers of kind R and B need a motive; for the others it is
    // optional, but one that is set must be active and of the header's kind. The stock base date
    // query compares two truth values, so it reports both a date in a company that does not use it
    // and a missing date in one that does; a company without parameters counts as not using it.
    for (const auto &[what, sql] : violations)
        EXPECT_EQ(count(*connection, sql), 0) << what;
}

// A key drawn from a sequence after generation must be new in the table that sequence feeds.
TEST_P(DemoInvariantsTest, SequencesContinuePastTheGeneratedKeys)
{
    auto connection = generate("plant.db", GetParam());
    // Pairs each sequence with the query for the highest key in the table it feeds. A generator
    // that writes keys itself has to move the matching sequence forward as well, or the first
    // insert made later through that sequence would collide with a generated row.
    const std::vector<std::pair<const char *, const char *>> fed = {
        {"korva_pcp.sq_inventario", R"(SELECT max(ID_INVENTARIO) FROM "korva_pcp.inventario")"},
        {"korva_pcp.sq_inventario_produto", R"(SELECT max(ID_INVENTARIO_PRODUTO) FROM "korva_pcp.inventario_produto")"},
        {"korva_pcp.sq_inventario_endereco", R"(SELECT max(ID_INVENTARIO_ENDERECO) FROM "korva_pcp.inventario_endereco")"},
        {"korva_pcp.sq_controle_contagem_inventari",
         R"(SELECT max(ID_CONTROLE_CONTAGEM_INVENTARI) FROM "korva_pcp.controle_contagem_inventario")"},
        {"korva_pcp.sq_inventario_contagem", R"(SELECT max(ID_INVENTARIO_CONTAGEM) FROM "korva_pcp.inventario_contagem")"},
        {"korva_pcp.sq_inventario_contagem_pallet",
         R"(SELECT max(ID_INVENTARIO_CONTAGEM_PALLET) FROM "korva_pcp.inventario_contagem_pallet")"},
        {"korva_pcp.sq_inventario_codbar", R"(SELECT max(ID_INVENTARIO_CODBAR) FROM "korva_pcp.inventario_codbar")"},
        {"korva_pcp.sq_inventario_ocorrencias",
         R"(SELECT max(ID_INVENTARIO_OCORRENCIAS) FROM "korva_pcp.inventario_ocorrencias")"},
        {"korva_pcp.sq_lote_entrada", R"(SELECT max(ID_LOTE_ENTRADA) FROM "korva_pcp.lote_entrada")"},
    };
    for (const auto &[sequence, highest] : fed) {
        // The highest key is read before a value is drawn, and the comparison is strict: with 40
        // as the highest key, 41 passes while 40 itself would be a duplicate. Drawing advances the
        // sequence, which matters to no other test because the plant belongs to this one.
        const qint64 used = count(*connection, highest);
        EXPECT_GT(connection->nextSequenceValue(sequence), used) << sequence;
    }
}

// Runs both invariant tests for Small and Demo; Large is not in the list. The lambda supplies the
// suffix of the test name, and gtest requires these to be unique. Since it calls every size other
// than Small "Demo", adding a third size means extending the lambda too.
INSTANTIATE_TEST_SUITE_P(Sizes, DemoInvariantsTest, ::testing::Values(DemoSize::Small, DemoSize::Demo),
                         [](const auto &info) { return info.param == DemoSize::Small ? "Small" : "Demo"; });

} // namespace
