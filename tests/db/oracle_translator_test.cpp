#include "db/DbError.h"
#include "db/dialect/NativeSqlAdapter.h"
#include "db/dialect/OracleTranslator.h"
#include "host/standin/database/StandinDatabase.h"

#include <gtest/gtest.h>

using db::dialect::translateToSqlite;

namespace {

// One row of a case table, shared by the tests for both targets. The fields are plain C strings so
// that the table can be a constant array of literals; they become QString only at the call.
struct TranslationCase {
    // Printed when the comparison fails, so it has to identify the case without the SQL.
    const char *what;
    // The input statement. In the NativeSqlAdapter test it holds SQLite text rather than Oracle's.
    const char *oracle;
    // The expected output, compared character by character. The PostgreSQL tests keep the server's
    // text in this same field.
    const char *sqlite;
};

// Tells the translator which dotted names are callable host functions. It decides whether
// `KORVA.PKG_KORVA.Get_Empresa` becomes a call even without parentheses, and whether a dotted call
// such as `korva.pkg_x.y` is refused as unknown.
bool isHostFunction(const QString &name)
{
    // The comparison is case-sensitive and the names are lower case, so the translator has to fold
    // a name before asking. A name added here in upper case would not match.
    return name == QLatin1String("korva.pkg_korva.get_empresa") || name == QLatin1String("korva.permissao_empresa");
}

QString translated(const char *oracle)
{
    return translateToSqlite(QString::fromUtf8(oracle), standin::hostNames(), isHostFunction);
}

// A row limit turns into LIMIT: `rownum < 3` gives LIMIT 2 and `rownum <= 5` gives LIMIT 5, and
// the condition itself becomes `1 = 1` so that the WHERE or AND around it stays valid. LIMIT goes
// after ORDER BY and before a closing semicolon. In a UNION the limited member is wrapped in a
// SELECT of its own, because SQLite takes LIMIT only after the last member, where it would cut the
// whole result.
const TranslationCase kTranslations[] = {
    {"row lock: the transaction already holds the write lock",
     "select situacao from KORVA_PCP.INVENTARIO where id = :id for update of situacao wait 5",
     R"(select situacao from "korva_pcp.inventario" where id = :id)"},
    {"FOR UPDATE inside a subquery is no lock clause", "select (select x from t for update) from dual",
     "select (select x from t for update) from dual"},
    {"schema table", "select * from KORVA_PCP.INVENTARIO i where i.id = :id",
     R"(select * from "korva_pcp.inventario" i where i.id = :id)"},
    {"strings, quoted names and comments untouched",
     "select 'KORVA.X || SYSDATE / 2', \"KORVA.Y\" /* KORVA.Z rownum */ from dual -- user",
     "select 'KORVA.X || SYSDATE / 2', \"KORVA.Y\" /* KORVA.Z rownum */ from dual -- user"},
    {"table.column through the schema", "select KORVA_FIS.EMPRESA.RAZAO_SOCIAL from KORVA_FIS.EMPRESA",
     R"(select "korva_fis.empresa".RAZAO_SOCIAL from "korva_fis.empresa")"},
    {"sequence with alias", "SELECT KORVA_PCP.SQ_INVENTARIO.NEXTVAL SEQUENCIAL FROM DUAL",
     "SELECT oracle_nextval('korva_pcp.sq_inventario') SEQUENCIAL FROM DUAL"},
    {"sequence alone keeps Oracle's column name", "select sq_x.currval from dual",
     R"(select oracle_currval('sq_x') AS "CURRVAL" from dual)"},
    {"host function without parentheses", "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual",
     R"(select "korva.pkg_korva.get_empresa"() EMPRESA from dual)"},
    {"host function with arguments", "where KORVA.PERMISSAO_EMPRESA (e.codigo) = 1",
     R"(where "korva.permissao_empresa" (e.codigo) = 1)"},
    {"pseudo-columns", R"(SELECT SYSDATE "Data", USER, nvl(USER, 'x') FROM DUAL)",
     R"(SELECT oracle_sysdate() "Data", oracle_user() AS "USER", coalesce(nullif(oracle_user(),''), 'x') FROM DUAL)"},
    {"built-ins", "select NVL(a,0), Decode(b,1,'x'), greatest(a, b), substr(c, 1), count(*) from t",
     "select coalesce(nullif(a,''),0), oracle_decode(b,1,'x'), max(a, b), oracle_substr(c, 1), count(*) from t"},
    // NVL and DECODE over text literals run as SQLite's own expressions, which an index or the planner can
    // see through; anything whose comparison SQLite would make differently stays with Oracle's functions.
    {"NVL with a nested call and a subquery",
     "where NVL(C.N,1) = :N and nvl((select max(x) from u where f(y, z) = 1), decode(a,'KG',1,0)) > 0",
     "where coalesce(nullif(C.N,''),1) = :N and coalesce(nullif((select max(x) from u where f(y, z) = 1),''),"
     " (CASE a WHEN 'KG' THEN 1 ELSE 0 END)) > 0"},
    {"DECODE over text literals, with and without a default",
     "select DECODE(P.U,'KG',1,'LT',1,0), decode(u, 'A', nvl(b, 2), 'B', 3) from p",
     "select (CASE P.U WHEN 'KG' THEN 1 WHEN 'LT' THEN 1 ELSE 0 END), (CASE u WHEN  'A' THEN  coalesce(nullif(b,''), 2) WHEN  'B' THEN  3 END) from p"},
    {"DECODE over numbers, number-like text or NULL, and NVL with other arities, stay Oracle's",
     "select decode(a, 1, 'x'), decode(a, '05', 'x'), decode(a, ' 1e3 ', 'x'), decode(a, '', 'x'), decode(a, 'it''s', 1),"
     " decode(a, b, 1), decode(a, 'x'), nvl(a) from t",
     "select oracle_decode(a, 1, 'x'), oracle_decode(a, '05', 'x'), oracle_decode(a, ' 1e3 ', 'x'),"
     " oracle_decode(a, NULL, 'x'), oracle_decode(a, 'it''s', 1), oracle_decode(a, b, 1), oracle_decode(a, 'x'),"
     " oracle_nvl(a) from t"},
    {"empty text literal is NULL", "update t set a = '' where b = 'it''s'",
     "update t set a = NULL where b = 'it''s'"},
    {"table function", "select * from TABLE(KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE()) ppl",
     R"(select * from "korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque" ppl)"},
    {"MINUS", "select a from t minus select a from u", "select a from t EXCEPT select a from u"},
    {"DELETE without FROM", "DELETE KORVA.CLAUSULA_IN WHERE CHAVE = :Chave",
     R"(DELETE FROM "korva.clausula_in" WHERE CHAVE = :Chave)"},
    {"DELETE with alias", " DELETE FROM    korva_pcp.inventario_ocorrencias io  WHERE io.id = :ID",
     R"( DELETE FROM    "korva_pcp.inventario_ocorrencias" AS io  WHERE io.id = :ID)"},
    {"UPDATE with alias and qualified SET list",
     "update korva_pcp.inventario i set i.situacao = 2, i.data = (select max(x.d) from t x) where i.id = 1",
     R"(update "korva_pcp.inventario" AS i set situacao = 2, data = (select max(x.d) from t x) where i.id = 1)"},
    {"concatenation chain", "select '(' || to_char(codigo, '09') || ') ' || a.nome texto from t a",
     "select oracle_concat('(', oracle_to_char(codigo, '09'), ') ', a.nome) texto from t a"},
    {"concatenation inside an operand", "select nvl(a||b, 'x') || (c) from t",
     "select oracle_concat(coalesce(nullif(oracle_concat(a, b),''), 'x'), (c)) from t"},
    {"concatenation in CASE", "case when x = 1 then a || 'b' else 'c' end || d",
     "oracle_concat(case when x = 1 then oracle_concat(a, 'b') else 'c' end, d)"},
    {"ROWNUM joined by AND", "select 1 from t where a = 1 AND ROWNUM            = 1",
     "select 1 from t where a = 1 AND 1 = 1 LIMIT 1"},
    {"ROWNUM before ORDER BY", "select x from t where rownum <= 5 order by x;",
     "select x from t where 1 = 1 order by x LIMIT 5;"},
    {"ROWNUM in a subquery", "select * from (select a from t where rownum < 3) x",
     "select * from (select a from t where 1 = 1 LIMIT 2) x"},
    {"ROWNUM in a UNION member", "select a from t where rownum = 1 union all select b from u order by 1",
     "SELECT * FROM (select a from t where 1 = 1 LIMIT 1) row_limit union all select b from u order by 1"},
    {"ROWNUM in the last UNION member", "select a from t union select b from u where rownum = 1 order by 1",
     "select a from t union SELECT * FROM (select b from u where 1 = 1 LIMIT 1) row_limit order by 1"},
    {"FETCH FIRST", "select a from t order by a offset 2 rows fetch next 5 rows only",
     "select a from t order by a LIMIT 5 OFFSET 2"},
    {"arithmetic is decimal, division exact", "select a / b, count(*) / 2 from t",
     "select oracle_divide(a, b), oracle_divide(count(*), 2) from t"},
    {"date arithmetic", "select trunc(sysdate) - 3 + 1/24 from dual",
     "select oracle_date_add(oracle_date_sub(oracle_trunc(oracle_sysdate()), 3), oracle_divide(1,24)) from dual"},
    {"SET ROLE with password", "SET ROLE KORVA_USER IDENTIFIED BY \"it's\"",
     R"(SELECT "korva.set_role"('KORVA_USER', 'it''s'))"},
    {"SET ROLE without password", "set role korva_user;", R"(SELECT "korva.set_role"('korva_user', NULL))"},
    {"DELETE with alias used in a correlated subquery",
     "delete korva_pcp.controle_contagem_inventario controle where not exists (select 1 from "
     "korva_pcp.inventario_contagem c where c.numero_contagem = controle.numero_contagem_liberada) "
     "and controle.id_inventario = :id_inventario",
     R"(delete FROM "korva_pcp.controle_contagem_inventario" AS controle where not exists (select 1 from )"
     R"("korva_pcp.inventario_contagem" c where c.numero_contagem = controle.numero_contagem_liberada) )"
     "and controle.id_inventario = :id_inventario"},
    {"window functions pass", "select SUM(p.q)OVER() - SUM(r.q)OVER() d from t",
     "select oracle_subtract(SUM(p.q)OVER(), SUM(r.q)OVER()) d from t"},
};

// Oracle treats an empty string as NULL, so `nvl(a,0)` becomes `coalesce(nullif(a,''),0)`, where
// nullif first turns '' into NULL. In these cases DECODE becomes a CASE when its search values are
// plain text such as 'KG', while numbers, number-like text such as '05', text with a quote in it
// and columns stay with oracle_decode.
TEST(OracleTranslator, RewritesOracleConstructs)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every differing case with
    // its description. A DbError is not caught here and would end the test at that case.
    for (const TranslationCase &c : kTranslations)
        EXPECT_EQ(translated(c.oracle), QString::fromUtf8(c.sqlite)) << c.what;
}

// Refusing matters as much as rewriting: a construct passed on unchanged or dropped could return
// other rows than Oracle does, without any error.
TEST(OracleTranslator, RefusesWhatItCannotRunFaithfullyNamingTheConstruct)
{
    // Several rows sit right beside an accepted form. `rownum <= 5` joined by AND is a limit, but
    // `rownum > 1`, a ROWNUM under OR and a bound that is a column have no constant LIMIT to stand
    // for them. Likewise TABLE() is accepted with empty parentheses in the table above and refused
    // here with an argument. The second string is the part of the message that must appear.
    const std::pair<const char *, const char *> refused[] = {
        {"select 1 from a, b where a.x = b.x(+)", "(+)"},
        {"select 1 from t where rownum > 1", "ROWNUM"},
        {"select 1 from t where a = 1 or rownum = 1", "ROWNUM"},
        {"select 1 from t where rownum <= a", "ROWNUM"},
        {"select * from table(korva.f(1))", "TABLE()"},
        {"select id from t connect by prior id = pai", "CONNECT BY"},
        {"select id from t start with pai is null", "START WITH"},
        {"select prior id from t", "PRIOR"},
        {"merge into t using u on (t.a = u.a) when matched then update set t.b = u.b", "MERGE"},
        {"select korva.pkg_x.y from dual", "Unknown function KORVA.PKG_X.Y"},
        {"select korva_pcp.inventario.calcula(1) from dual", "Unknown function KORVA_PCP.INVENTARIO.CALCULA"},
        {"set role a identified", "SET ROLE"},
    };
    // The structured binding names the pair's halves: the statement, and the text searched for in
    // the error.
    for (const auto &[sql, construct] : refused) {
        // A try block is used instead of EXPECT_THROW because the message has to be examined, not
        // just the exception's type.
        try {
            translated(sql);
            // Reached only if nothing was thrown. The failure is non-fatal, so the remaining
            // statements are still tried.
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const db::DbError &error) {
            // `contains` is case-sensitive, so the unknown function must be reported in upper case
            // although the statement spells it in lower case: `korva.pkg_x.y` gives
            // `KORVA.PKG_X.Y`.
            EXPECT_TRUE(error.message().contains(QLatin1String(construct))) << error.message().toStdString();
        }
    }
}

// What the server target writes differently: real schemas, package routines inside their schema, DECODE as a
// CASE, concatenation through concat(), named FROM subqueries, GREATEST kept.
TEST(OracleTranslator, WritesTheServersFormsWhereItsTypingDiffers)
{
    // DECODE's arguments are one value, then pairs, then perhaps a default: `decode(a, 1, 'um',
    // null, 'nada', 'outro')` has six, so two pairs and the default 'outro'. IS NOT DISTINCT FROM
    // is needed because Oracle's DECODE lets NULL match NULL, which `=` does not. Concatenation
    // has a similar reason: PostgreSQL's concat() skips NULL arguments and gives '' when all of
    // them are NULL, and NULLIF turns that back into the NULL Oracle would return.
    const TranslationCase cases[] = {
        {"schema table and column", "select KORVA_FIS.EMPRESA.RAZAO_SOCIAL from KORVA_FIS.EMPRESA e",
         "select korva_fis.empresa.RAZAO_SOCIAL from korva_fis.empresa e"},
        {"package function", "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual",
         R"(select korva."pkg_korva.get_empresa"() EMPRESA from dual)"},
        {"schema function", "where KORVA.PERMISSAO_EMPRESA (e.codigo) = 1", "where korva.permissao_empresa (e.codigo) = 1"},
        {"decode with default, NULL matching NULL", "select decode(a, 1, 'um', null, 'nada', 'outro') from t",
         "select CASE WHEN (a) IS NOT DISTINCT FROM (1) THEN 'um' WHEN (a) IS NOT DISTINCT FROM (null) THEN 'nada'"
         " ELSE 'outro' END from t"},
        {"decode against text compares text, nested decode",
         "select decode(u, 'KG', decode(f, 1, 'a'), 'b') from t",
         "select CASE WHEN CAST((u) AS text) IS NOT DISTINCT FROM ('KG') THEN CASE WHEN (f) IS NOT DISTINCT FROM (1)"
         " THEN 'a' END ELSE 'b' END from t"},
        {"concatenation", "select a.codigo || ' - ' || a.nome x from t a",
         "select NULLIF(concat(oracle_to_char(a.codigo), oracle_to_char(' - '), oracle_to_char(a.nome)), '') x from t a"},
        {"unnamed FROM subqueries get names, named ones keep theirs",
         "select * from (select 1 a from dual), (select 2 b from dual) x join (select 3 c from dual) on 1 = 1",
         "select * from (select 1 a from dual) subquery_1, (select 2 b from dual) x join (select 3 c from dual)"
         " subquery_2 on 1 = 1"},
        {"a subquery in the select list is no FROM item", "select a, (select 1 from dual) from t",
         "select a, (select 1 from dual) from t"},
        {"greatest and least", "select greatest(a, b), least(a, b), nvl(a, 0) from t",
         "select greatest(a, b), least(a, b), oracle_nvl(a, 0) from t"},
        {"row lock kept, its timed wait left to the session's lock timeout",
         "select situacao from t where id = 1 for update of situacao wait 5", "select situacao from t where id = 1 FOR UPDATE"},
        {"SET ROLE calls the schema's role function", "SET ROLE KORVA_USER IDENTIFIED BY \"s3nha\"",
         "SELECT korva.set_role('KORVA_USER', 's3nha')"},
        {"row limit of a UNION member", "select a from t where rownum = 1 union all select b from u",
         "(select a from t where 1 = 1 LIMIT 1) union all select b from u"},
        {"Oracle's upper-case quoted names are the server's folded ones", R"(select a "VALOR", b "Valor", c "USER" from t where "DESCRICAO_SITUACAO" = 1 order by "VALOR")",
         R"(select a VALOR, b "Valor", c "user" from t where DESCRICAO_SITUACAO = 1 order by VALOR)"},
        {"row lock without waiting", "select situacao from t for update nowait", "select situacao from t FOR UPDATE NOWAIT"},
        {"IS DISTINCT FROM a subquery is no FROM item", "select a from t where a is distinct from (select 1 from dual)",
         "select a from t where a is distinct from (select 1 from dual)"},
    };
    // Same host names and predicate as for SQLite, so a difference between the two tables comes
    // from the target and not from the setup.
    for (const TranslationCase &c : cases)
        EXPECT_EQ(db::dialect::translateToPostgres(QString::fromUtf8(c.oracle), standin::hostNames(), isHostFunction),
                  QString::fromUtf8(c.sqlite))
            << c.what;
    // Two arguments leave a search value without a result, so no CASE branch can be built and the
    // statement is refused. The SQLite table accepts the same shape, since there `decode(a, 'x')`
    // is simply handed to oracle_decode.
    EXPECT_THROW(db::dialect::translateToPostgres("select decode(a, 1) from t", standin::hostNames(), isHostFunction),
                 db::DbError);
}

// The stand-in's own SQL on the server: its one-name host tables become the schemas' tables, the session's
// private tables its temporary ones (emptied by TRUNCATE), SQLite's join-order hint an inner join, FROM subqueries
// get names.
TEST(NativeSqlAdapter, WritesTheStandInsSqlForTheServer)
{
    // PostgreSQL allows no ON after CROSS JOIN, while SQLite does. The word CROSS is therefore
    // dropped when the join has its own condition, leaving two blanks in the expected text. In the
    // next case the ON belongs to the later JOIN, so CROSS must stay. For the emptied tables, only
    // a session table without a WHERE becomes TRUNCATE; the host table in the same text keeps its
    // DELETE, and the session table with a condition does too.
    const TranslationCase cases[] = {
        {"host table and package table", R"(SELECT * FROM "korva_pcp.inventario" i, "korva_pcp.pkg_x.tabela" t)",
         R"(SELECT * FROM korva_pcp.inventario i, korva_pcp."pkg_x.tabela" t)"},
        {"session table", R"(DELETE FROM "korva.clausula_in" WHERE CHAVE = 1)",
         R"(DELETE FROM pg_temp."korva.clausula_in" WHERE CHAVE = 1)"},
        {"session table emptied", R"(DELETE FROM "korva.clausula_in"; DELETE FROM "korva_pcp.inventario")",
         R"(TRUNCATE pg_temp."korva.clausula_in"; DELETE FROM korva_pcp.inventario)"},
        {"other quoted names and texts untouched", R"(SELECT "a.b", '"korva.x"' FROM t)",
         R"(SELECT "a.b", '"korva.x"' FROM t)"},
        {"cross join with a condition", "SELECT 1 FROM a CROSS JOIN b ON b.x = a.x JOIN c ON c.y = b.y",
         "SELECT 1 FROM a  JOIN b ON b.x = a.x JOIN c ON c.y = b.y"},
        {"cross join without a condition", "SELECT 1 FROM a CROSS JOIN b JOIN c ON c.y = b.y",
         "SELECT 1 FROM a CROSS JOIN b JOIN c ON c.y = b.y"},
        {"unnamed subquery", "SELECT x FROM (SELECT 1 x)", "SELECT x FROM (SELECT 1 x) subquery_1"},
    };
    // The adapter takes no function predicate, just the text and the host names. One case holds
    // two statements separated by a semicolon, so each must be adapted on its own within a single
    // call.
    for (const TranslationCase &c : cases)
        EXPECT_EQ(db::dialect::adaptNativeToPostgres(QString::fromUtf8(c.oracle), standin::hostNames()),
                  QString::fromUtf8(c.sqlite))
            << c.what;
}

// The schemas and the role function are the host's: another host's names are rewritten, and without them
// a schema-qualified name stays as written and SET ROLE has nothing to call.
TEST(OracleTranslator, TakesTheSchemasAndTheRoleFunctionFromTheHost)
{
    // The first member lists the schemas, the second is the role function's full name. The schema
    // is given in upper case, yet the SQLite table name expected below is lower case.
    const db::dialect::HostNames other{{QStringLiteral("PLANTA")}, QStringLiteral("planta.papel")};
    const auto translatedFor = [](const char *oracle, const db::dialect::HostNames &host) {
        return translateToSqlite(QString::fromUtf8(oracle), host, isHostFunction);
    };
    // A known schema joins with the table into one quoted name, since the whole dotted name is a
    // single table in SQLite here.
    EXPECT_EQ(translatedFor("select * from PLANTA.LOTE", other), R"(select * from "planta.lote")");
    // KORVA_PCP is not among this host's schemas, so the name keeps its dot, its letter case and
    // its lack of quotes.
    EXPECT_EQ(translatedFor("select * from KORVA_PCP.INVENTARIO", other), "select * from KORVA_PCP.INVENTARIO");
    // Without IDENTIFIED BY the password argument is a literal NULL, so the function still gets
    // two arguments.
    EXPECT_EQ(translatedFor("set role gerente", other), R"(SELECT "planta.papel"('gerente', NULL))");
    // The empty braces give a host with no schemas and no role function, which must fail at
    // translation instead of producing a call to an unnamed function.
    EXPECT_THROW(translatedFor("set role gerente", {}), db::DbError);
}

} // namespace
