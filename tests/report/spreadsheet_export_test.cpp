/*
 * Exports query rows to xlsx files in a temporary folder, then unzips them and checks the raw XML
 * of the sheet, the shared strings and the workbook. The tests seed rows, open the query and call
 * exportQueryToXlsx directly, or go through the report window's two commands where message boxes
 * matter. Text cells hold only an index into the shared strings, so texts are looked up there and
 * cell types in the sheet. Row 1 is the header, which puts record n on sheet row n + 1.
 */
#include "ReportFixture.h"

#include "db/DbError.h"
#include "framework/report/SpreadsheetExport.h"
#include "framework/windows/ReportWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>

namespace {

class SpreadsheetExport : public ReportFixture {
protected:
    QString sheet(const QString &path) { return report_files::unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")); }
    QString strings(const QString &path) { return report_files::unzipEntry(path, QStringLiteral("xl/sharedStrings.xml")); }
    // The XML of one cell ("B2"), empty when the sheet has none.
    QString cell(const QString &sheetXml, const QString &reference)
    {
        // The closing quote right after the reference keeps "B2" from also matching "B20"; the
        // lazy ".*?" stops at the cell's own end tag.
        const QRegularExpression pattern(QStringLiteral("<c r=\"%1\"[^>]*(/>|>.*?</c>)").arg(reference));
        return pattern.match(sheetXml).captured(0);
    }
    QStringList strayFiles()
    {
        // Hidden files are listed too, so a dot-named temporary file left by an export would show
        // up.
        return QDir(dir.file({})).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("planilha"));
    }
};

TEST_F(SpreadsheetExport, FieldTypesGiveNumbersDatesAndTextUnderAHeaderOfDisplayNames)
{
    addRows(3);
    auto rows = openRows();
    rows->fieldByName(QStringLiteral("NOME")).setDisplayLabel(QStringLiteral("Descrição"));
    // Parks the query on a row that is neither the first nor the last, so the recNo check at the
    // end can tell a restored position from one left at either end.
    rows->setRecNo(2);
    framework::exportQueryToXlsx(*rows, file("planilha.xlsx"));

    const QString xml = sheet(file("planilha.xlsx"));
    const QString shared = strings(file("planilha.xlsx"));
    const QString workbook = report_files::unzipEntry(file("planilha.xlsx"), QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"Relatório\""))) << workbook.toStdString();
    // The first four are column headers, with NOME replaced by its display label; "Linha 1" and
    // "Grupo-000" are row contents. All of them share one string table.
    for (const char *header : {"CODIGO", "Descrição", "PESO", "LIDO", "Linha 1", "Grupo-000"})
        EXPECT_TRUE(shared.contains(QString::fromUtf8(header))) << header;
    // The type "s" marks a shared string: the headers and the NOME of the first record, but not
    // the numbers.
    for (const char *reference : {"A1", "B1", "C1", "D1", "B2"})
        EXPECT_TRUE(cell(xml, QLatin1String(reference)).contains(QStringLiteral("t=\"s\""))) << reference;
    // Record 2 lands on sheet row 3 because of the header. The whole cell is compared, so an added
    // type or style would fail as well.
    EXPECT_EQ(cell(xml, QStringLiteral("A3")), QStringLiteral("<c r=\"A3\"><v>2</v></c>"));
    EXPECT_EQ(cell(xml, QStringLiteral("C2")), QStringLiteral("<c r=\"C2\"><v>1000.5</v></c>"));
    // 2026-03-02 08:30 as an Excel serial date with a date style.
    const QString date = cell(xml, QStringLiteral("D2"));
    // A date is stored as a plain number, and only the style makes it display as one. 08:30 is 8.5
    // / 24 = 0.354166..., the fraction after day 46083; the last digits are left open to rounding.
    EXPECT_TRUE(date.contains(QStringLiteral("s=\""))) << date.toStdString();
    EXPECT_TRUE(date.contains(QStringLiteral("<v>46083.35416666"))) << date.toStdString();
    EXPECT_EQ(rows->recNo(), 2) << "exporting moved the query's current row";
}

// With cells typed by field the header is written even without records, whereas typing by text
// writes no row at all, not even the header.
TEST_F(SpreadsheetExport, AnEmptyQueryGivesOnlyTheHeaderAndTypedTextGivesAnEmptySheet)
{
    auto rows = openRows();
    framework::exportQueryToXlsx(*rows, file("planilha.xlsx"));
    const QString xml = sheet(file("planilha.xlsx"));
    EXPECT_FALSE(cell(xml, QStringLiteral("E1")).isEmpty()) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("<row r=\"2\"")));

    framework::exportQueryToXlsx(*rows, file("planilha-texto.xlsx"), {framework::CellTyping::ByText, 0});
    EXPECT_FALSE(sheet(file("planilha-texto.xlsx")).contains(QStringLiteral("<row")));
}

TEST_F(SpreadsheetExport, TypedTextReadsNumbersAndDatesFromTheTextAndWidensColumns)
{
    addRows(2);
    // Turns the second record's text into a number with a decimal comma; the sheet must hold it as
    // 12.5 with a point, while "Linha 1" in the record before stays text.
    connection->execute(QStringLiteral("update report_row set nome = '12,5' where codigo = 2"));
    auto rows = openRows();
    framework::exportQueryToXlsx(*rows, file("planilha.xlsx"), {framework::CellTyping::ByText, 3});

    const QString xml = sheet(file("planilha.xlsx"));
    EXPECT_TRUE(cell(xml, QStringLiteral("B2")).contains(QStringLiteral("t=\"s\"")));
    EXPECT_EQ(cell(xml, QStringLiteral("B3")), QStringLiteral("<c r=\"B3\"><v>12.5</v></c>"));
    EXPECT_TRUE(cell(xml, QStringLiteral("D2")).isEmpty()) << "only the leading three columns";
    // "CODIGO" + 3 and "Linha 1" + 5 characters.
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<col min=\"1\" max=\"1\" width=\"9.7"))));
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<col min=\"2\" max=\"2\" width=\"12.7"))));
}

// The sheet gets the mode the user's umask gives a new file, as a PDF does.
TEST_F(SpreadsheetExport, TheSheetFollowsTheUsersUmask)
{
    addRows(1);
    auto rows = openRows();
    // A new file gets 0666 without the bits of the mask: 0666 less 022 is 0644, less 077 is 0600,
    // less 002 is 0664.
    const QList<std::pair<mode_t, int>> cases = {{022, 0644}, {077, 0600}, {002, 0664}};
    for (const auto &[mask, mode] : cases) {
        // The umask belongs to the whole process, so it is put back before the assertions, where a
        // failing ASSERT would leave the test early.
        const mode_t previous = ::umask(mask);
        // The mask in octal gives each case a path of its own, so every export creates its file
        // and no mode carries over from the case before.
        const QString path = file(QStringLiteral("planilha-%1.xlsx").arg(mask, 0, 8));
        framework::exportQueryToXlsx(*rows, path);
        ::umask(previous);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(int(status.st_mode & 0777), mode) << std::oct << mask;
    }
}

TEST_F(SpreadsheetExport, AFailedWriteKeepsTheExistingFileAndLeavesNothingBesideIt)
{
    addRows(1);
    // An xlsx cell holds at most 32,767 characters, so 40,000 make the export fail on its content
    // although the target can be written.
    connection->execute(QStringLiteral("update report_row set nome = :n"), {{QStringLiteral("n"), QString(40000, 'x')}});
    auto rows = openRows();
    QFile existing(file("planilha.xlsx"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("conteudo anterior");
    existing.close();

    framework::TF_Print_Form5 window;
    // The window turns the failure into a single message box, while exportQueryToXlsx called
    // directly throws, as the last line of the test shows for a folder that does not exist.
    window.exportar_excel2(*rows, file("planilha.xlsx"));

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().text,
              QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("conteudo anterior"));
    // The old file must be the only one left, which rules out a half-written copy beside it.
    EXPECT_EQ(strayFiles(), QStringList{QStringLiteral("planilha.xlsx")});
    EXPECT_THROW(framework::exportQueryToXlsx(*rows, file("nao-existe/planilha.xlsx")), db::DbError);
}

TEST_F(SpreadsheetExport, TheTwoExportCommandsAskWhatTheyShould)
{
    addRows(2);
    auto rows = openRows();
    framework::TF_Print_Form5 window;

    // Declines the offer to view the finished sheet; the file itself is already written and serves
    // as the existing target of the next export.
    messages.answer(QMessageBox::No);
    window.exportar_excel2(*rows, file("planilha.xlsx"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));

    // The automation path asks before overwriting; declining leaves the file and shows nothing more.
    const QByteArray before = report_files::unzipEntry(file("planilha.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml")).toUtf8();
    messages.clear();
    messages.answer(QMessageBox::No);
    window.exportar_excel(*rows, file("planilha.xlsx"), 0);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"));
    EXPECT_EQ(sheet(file("planilha.xlsx")).toUtf8(), before);

    messages.clear();
    messages.answer(QMessageBox::Yes);
    window.exportar_excel(*rows, file("planilha.xlsx"), 0);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("Relatório exportado com sucesso"));
    // Both commands export the same rows, yet the sheets must differ, which proves that accepting
    // really replaced the file.
    EXPECT_NE(sheet(file("planilha.xlsx")).toUtf8(), before);
}

} // namespace
