#include "host/sql/RowPrinter.h"
#include "host/sql/ScriptSplitter.h"
#include "support/TempDir.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(ScriptSplitter, StatementsEndAtSemicolonsAndBlocksAtASlashLine)
{
    // The semicolons inside the string literal and the line comment must not split. The comment
    // stays with the statement after it, the block keeps its inner semicolons and loses the slash
    // line, and the last statement counts without a terminator: four entries.
    const QString script = "select 'a;b' x from dual; -- c;\n"
                           "delete korva.clausula_in where chave = 1;\n"
                           "BEGIN\n  korva.set_nls_parameters;\nEND;\n/\n"
                           "select 2 from dual";
    EXPECT_EQ(korvasql::splitScript(script),
              QStringList({"select 'a;b' x from dual", "-- c;\ndelete korva.clausula_in where chave = 1",
                           "BEGIN\n  korva.set_nls_parameters;\nEND;", "select 2 from dual"}));
}

TEST(RowPrinter, CsvQuotesWhatNeedsQuotingAndNumbersKeepFifteenDigits)
{
    // 0.1 + 0.2 is 0.30000000000000004 at 17 digits but 0.3 at 15. The empty last cell shows up as
    // the trailing comma.
    korvasql::ResultText result{{"a", "b"}, {{"x,y", "say \"hi\""}, {korvasql::valueText(0.1 + 0.2), ""}}};
    QString text;
    QTextStream out(&text);
    korvasql::printCsv(out, result);
    out.flush();
    EXPECT_EQ(text, "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n0.3,\n");
}

QString runKorvaSql(const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.start(QDir(QStringLiteral(KORVA_BIN_DIR)).filePath("korva-sql"), arguments);
    process.waitForFinished(120000);
    *exitCode = process.exitCode();
    // Standard error is appended after standard output, so one string serves both the result
    // checks and the search for "Error: ".
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

TEST(KorvaSql, CreatesADemoDatabaseAndAnswersOracleStatements)
{
    testing_support::TempDir dir;
    const QString db = dir.file("plant.db");
    int exitCode = -1;
    const QDate dayBefore = QDate::currentDate();
    QString output = runKorvaSql({"--db", db, "--create", "--size", "small", "--csv",
                                  "select korva_pcp.sq_inventario.nextval sequencial from dual",
                                  "select decode(null,null,'a','b') x, nvl(null,5) y, sysdate \"Data\" from dual"},
                                 &exitCode);
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    const QStringList lines = output.split('\n');
    const int header = int(lines.indexOf("sequencial"));
    ASSERT_GE(header, 0) << output.toStdString();
    EXPECT_GT(lines[header + 1].toInt(), 0);
    const int second = int(lines.indexOf("x,y,Data"));
    ASSERT_GE(second, 0) << output.toStdString();
    // Today by the workstation's clock, read around the run so that midnight in between reads right.
    EXPECT_TRUE(lines[second + 1].startsWith("a,5," + dayBefore.toString("yyyy-MM-dd"))
                || lines[second + 1].startsWith("a,5," + QDate::currentDate().toString("yyyy-MM-dd")))
        << lines[second + 1].toStdString();

    output = runKorvaSql({"--db", db, "select * from korva_pcp.nao_existe"}, &exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(output.contains("Error: ")) << output.toStdString();
}

} // namespace
