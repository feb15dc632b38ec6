/*
 * Checks that the accounting inconsistency report prints a long error text in full and gives its
 * row the height it needs. The test inserts one record with 600 characters and one with a short
 * word, exports the window's report to PDF and reads the first page back as text.
 */
#include "ReportFixture.h"

#include "accounting/AccountingInconsistencyWindow.h"
#include "framework/report/ReportOutput.h"

namespace {

using AccountingReport = ReportFixture;

TEST_F(AccountingReport, PrintsEveryInconsistencyWithItsWholeTextUnderCompanyAndPeriod)
{
    const QString longText = QString(600, QLatin1Char('x'));
    connection->execute("insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, "
                        "documento, descricao_erro) values (1, sysdate, 5, 'NF', '77', :t)",
                        {{"t", longText}});
    connection->execute("insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, "
                        "documento, descricao_erro) values (1, sysdate, 6, 'CT', '78', 'curta')");
    accounting::TF_ProcessarContabilizacaoInconsistencia window;
    framework::Report &report = window.Relatorio();
    framework::exportReportToPdf(report, file("inconsistencias.pdf"));

    const QString text = report_files::pdfText(file("inconsistencias.pdf"), 1);
    // Counting the letter rather than searching for the whole string still works when the text
    // wraps over several lines.
    EXPECT_EQ(text.count(QLatin1Char('x')), 600) << text.toStdString();
    for (const char *expected : {"Relação Inconsistências Contabilização", "Empresa:", "Período:", "Espécie", "curta",
                                 "Emissão:", "Pag.:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The key of the query's current record tells which row is the long one, so the order of keys
    // 5 and 6 does not matter.
    const int longRow = window.Q_Inconsistencia().fieldByName("CHAVE").asInteger() == 5 ? 0 : 1;
    EXPECT_GT(report.detailHeight(longRow), 3 * report.detail.height);
    EXPECT_EQ(report.detailHeight(1 - longRow), report.detail.height);
}

} // namespace
