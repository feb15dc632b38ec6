/*
 * Clicks the print form's commands and the export dialog's buttons and checks what they leave
 * behind. The guard cases use a window that overrides both commands, so a test can click again or
 * throw while one is running. The export cases go through save(), which registers a handler for
 * the dialog, opens it with exportar_relatorio and keeps what the handler saw in members the test
 * reads afterwards. Handlers and answers are registered before the call that opens the window they
 * are meant for.
 */
#include "ReportFixture.h"

#include "framework/report/PageFrame.h"
#include "framework/windows/ExportDialog.h"
#include "framework/windows/ReportWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <stdexcept>

namespace {

// A report window whose commands do what a test case asks and count their runs.
class ScriptedPrintWindow : public framework::TF_Print_Form5 {
public:
    // Called inside the running command; it may click another button or throw. When empty, the
    // command only counts its run.
    std::function<void(ScriptedPrintWindow &)> onVisualiza;
    int visualizaRuns = 0;
    int imprimeRuns = 0;
    // Stays false if the command never ran, so a click that does not arrive also fails the test.
    bool guardSeenInside = false;

    void B_VisualizaClick() override
    {
        ++visualizaRuns;
        // Read before the script is called, because nothing after a script that throws would run.
        guardSeenInside = BotaoClicado();
        if (onVisualiza)
            onVisualiza(*this);
    }
    void B_ImprimeClick() override { ++imprimeRuns; }
};

struct GuardCase {
    const char *name;
    std::function<void(ScriptedPrintWindow &)> inside;
    // Counts expected after the outer click: a nested click that got through would make this 2, or
    // imprimeRuns 1.
    int visualizaRuns;
    int imprimeRuns;
    bool errorShown;
};

using PrintForm = ReportFixture;

TEST_F(PrintForm, GuardedCommandsIgnoreASecondCommandAndReleaseTheGuardAfterAFailure)
{
    const QList<GuardCase> cases = {
        {"a command runs once", nullptr, 1, 0, false},
        {"the same command clicked from inside", [](ScriptedPrintWindow &w) { w.B_Visualiza()->click(); }, 1, 0, false},
        {"the other command clicked from inside", [](ScriptedPrintWindow &w) { w.B_Imprime()->click(); }, 1, 0, false},
        {"a failing command", [](ScriptedPrintWindow &) { throw std::runtime_error("falhou"); }, 1, 0, true},
    };
    for (const GuardCase &guard : cases) {
        // A new window for each case, so the counts start at zero.
        ScriptedPrintWindow window;
        window.onVisualiza = guard.inside;
        bool errorWindowShown = false;
        // The handler writes to errorWindowShown by reference, so it has to run during the click
        // below, while that local exists.
        if (guard.errorShown)
            messages.onModal([&](QDialog &) {
                errorWindowShown = true;
                return 0;
            });
        window.B_Visualiza()->click();
        EXPECT_EQ(window.visualizaRuns, guard.visualizaRuns) << guard.name;
        EXPECT_EQ(window.imprimeRuns, guard.imprimeRuns) << guard.name;
        EXPECT_TRUE(window.guardSeenInside) << guard.name;
        // The failing case gets here only if the exception does not leave click().
        EXPECT_FALSE(window.BotaoClicado()) << guard.name;
        EXPECT_EQ(errorWindowShown, guard.errorShown) << guard.name;
        // Once it returned, another command runs.
        window.onVisualiza = nullptr;
        window.B_Imprime()->click();
        // Each case expects 0 runs before this click, so exactly 1 is asked for: a nested click
        // that was refused must not run late.
        EXPECT_EQ(window.imprimeRuns, guard.imprimeRuns + 1) << guard.name;
    }
}

TEST_F(PrintForm, TheWindowHasItsCommandsWithTheHiddenOnesHidden)
{
    framework::TF_Print_Form5 window;
    // A child of a window not yet shown reports isVisible() as false, so without this the hidden
    // buttons would pass for the wrong reason.
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Relatorio"));
    EXPECT_EQ(window.B_Visualiza()->text(), QStringLiteral("&Visualiza"));
    EXPECT_EQ(window.B_Imprime()->toolTip(), QStringLiteral("Imprimir o relatório"));
    EXPECT_TRUE(window.B_Visualiza()->isVisible());
    EXPECT_FALSE(window.B_Exportar()->isVisible());
    EXPECT_FALSE(window.B_Envia()->isVisible());
}

class ExportDialog : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        addRows(2);
        rows = openRows();
        frame.report().setDataset(rows.get());
    }
    // Runs the dialog with a path and format typed in, pressing "&Salvar" once.
    void save(const QString &path, const QString &format, QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        if (answer != QMessageBox::NoButton)
            messages.answer(answer);
        // Registered first, since the handler runs while exportar_relatorio has the dialog open.
        whenModal([&](QDialog &dialog) {
            auto &exporter = static_cast<framework::TF_RelatorioExportar &>(dialog);
            EXPECT_EQ(exporter.cxComboFormaExportar().currentText(), QStringLiteral("Excel"));
            exporter.caminho().setText(path);
            exporter.cxComboFormaExportar().setCurrentText(format);
            exporter.B_Localiza()->click();
            // Taken in the handler, after the click has returned and while the dialog still
            // exists.
            stayedOpen = exporter.isVisible();
            pathFocused = exporter.caminho().hasFocus();
        });
        window.exportar_relatorio(rows.get(), &frame.report(), 0);
    }

    // Declared before frame and so destroyed after it, as frame's report holds the pointer handed
    // over in SetUp.
    std::unique_ptr<db::Query> rows;
    framework::TF_Relatorio_Default5 frame;
    framework::TF_Print_Form5 window;
    bool stayedOpen = false;
    bool pathFocused = false;
};

TEST_F(ExportDialog, AnEmptyPathIsRefusedAndFocused)
{
    save(QString(), QStringLiteral("PDF"));
    // Fatal on failure, because the lines below index the first message.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
    EXPECT_EQ(messages.shown()[0].icon, QMessageBox::Information);
    EXPECT_TRUE(pathFocused);
    EXPECT_TRUE(stayedOpen);
}

// A path gets the format's extension only when it does not end with it.
TEST_F(ExportDialog, APathGetsTheFormatsExtensionOnlyWhenItLacksIt)
{
    struct Case {
        const char *typed, *format, *written;
    };
    // The comparison ignores case, so "maiusculas.PDF" is kept. Another format's extension counts
    // as part of the name: "saida.xlsx" saved as PDF becomes "saida.xlsx.pdf".
    const Case cases[] = {{"listagem.pdf", "PDF", "listagem.pdf"},   {"maiusculas.PDF", "PDF", "maiusculas.PDF"},
                          {"sem-extensao", "PDF", "sem-extensao.pdf"}, {"saida.xlsx", "PDF", "saida.xlsx.pdf"},
                          {"planilha", "Excel", "planilha.xlsx"},    {"tabela.xlsx", "Excel", "tabela.xlsx"},
                          {"relatorio.pdf", "Excel", "relatorio.pdf.xlsx"}};
    for (const Case &c : cases) {
        messages.clear();
        const bool excel = QLatin1String(c.format) == QLatin1String("Excel");
        // Only the Excel rounds prepare an answer, No, for a question raised by the export.
        save(file(c.typed), QLatin1String(c.format), excel ? QMessageBox::No : QMessageBox::NoButton);
        EXPECT_TRUE(QFile::exists(file(c.written))) << c.typed << " as " << c.format;
        EXPECT_TRUE(stayedOpen) << c.typed;
    }
    EXPECT_FALSE(QFile::exists(file("listagem.pdf.pdf")));
    EXPECT_EQ(report_files::pdfPageCount(file("listagem.pdf")), 1);
}

TEST_F(ExportDialog, TheBrowseButtonPutsTheChosenFileWithItsDefaultExtension)
{
    // The chosen name has no extension and the dialog starts on Excel, hence ".xlsx" in the path.
    messages.answerSaveFile(file("escolhido"));
    whenModal([&](QDialog &dialog) {
        auto &exporter = static_cast<framework::TF_RelatorioExportar &>(dialog);
        exporter.b_arquivo()->click();
        EXPECT_EQ(exporter.caminho().text(), file("escolhido.xlsx"));
    });
    window.exportar_relatorio(rows.get(), &frame.report(), 0);
}

} // namespace
