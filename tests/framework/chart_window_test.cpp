// The chart window: its charts, and the PNG and PDF files its export commands write.
#include "framework/windows/ChartWindow.h"
#include "support/ScriptedMessageService.h"
#include "support/TempDir.h"

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Two descriptions that cover both outcomes: the first has data and is drawn, the second has no
// series and shows only its text.
QList<framework::BarChart> sampleCharts()
{
    // Each series holds one value per category: CÂMARA A gets 12 and 0, CÂMARA B gets 5 and 20.
    framework::BarChart divergence{QStringLiteral("Divergência por câmara"), QStringLiteral("kg"),
                                       {QStringLiteral("CÂMARA A"), QStringLiteral("CÂMARA B")},
                                       {{QStringLiteral("Falta"), Qt::red, {12, 5}}, {QStringLiteral("Sobra"), Qt::blue, {0, 20}}}};
    divergence.horizontal = true;
    framework::BarChart empty;
    empty.title = QStringLiteral("Divergência por grupo");
    empty.emptyText = QStringLiteral("Nada a mostrar.");
    return {divergence, empty};
}

class ChartWindowTest : public ::testing::Test {
protected:
    // The window is filled and really shown before each test, because the exports are compared
    // with the laid-out chart area.
    ChartWindowTest()
    {
        window.setExportName(QStringLiteral("grafico"));
        window.setCharts(sampleCharts());
        window.resize(900, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Declared before the window, so the message service and the folder exist when it is built and
    // outlive it.
    testing_support::ScriptedMessageService messages;
    testing_support::TempDir folder;
    framework::ChartWindow window;
};

TEST_F(ChartWindowTest, ShowsAChartPerDescriptionAndTheEmptyTextWhereNothingIsDrawn)
{
    EXPECT_EQ(window.chartArea()->findChildren<QChartView *>().size(), 1);
    const auto *empty = window.chartArea()->findChild<QLabel *>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->text().contains(QStringLiteral("Nada a mostrar."))) << empty->text().toStdString();
    // Setting the charts again must replace the old ones: still one chart view, and the label of
    // the empty chart is gone.
    window.setCharts({sampleCharts().first()});
    EXPECT_EQ(window.chartArea()->findChildren<QChartView *>().size(), 1);
    EXPECT_EQ(window.chartArea()->findChild<QLabel *>(), nullptr);
}

struct ExportCase {
    const char *name;
    // A pointer to the member function that returns the export button, so the same test bodies
    // serve both formats.
    QToolButton *(framework::ChartWindow::*button)() const;
    const char *written;
};

// Found by GoogleTest through the type's namespace; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const ExportCase &exportCase, std::ostream *out) { *out << exportCase.name; }

class ChartExport : public ChartWindowTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ChartExport, WritesTheChosenFileWithItsExtension)
{
    // The scripted choice has no extension, so the window must add it: `contagem` becomes
    // `contagem.png` or `contagem.pdf`.
    messages.answerSaveFile(folder.file(QStringLiteral("contagem")));
    (window.*GetParam().button)()->click();
    const QString path = folder.file(QString::fromLatin1(GetParam().written));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(messages.shown().isEmpty());
    if (path.endsWith(QLatin1String(".png"))) {
        const QImage image(path);
        // The picture must have the size of the whole chart area, not of one chart.
        EXPECT_EQ(image.size(), window.chartArea()->size());
    } else {
        QProcess text;
        // Needs the `pdftotext` program on the machine; `-` sends the text to standard output. If
        // it can't start, waitForFinished returns false and the test fails.
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished());
        // Finding the title, accents included, shows that the PDF carries real text and not just a
        // picture.
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Divergência por câmara")));
    }
}

TEST_P(ChartExport, ShowsTheErrorAndWritesNothingWhereTheFolderIsMissing)
{
    // The folder `sem-pasta` is not created beforehand, so the file can't be opened for writing.
    const QString path = folder.file(QStringLiteral("sem-pasta/contagem"));
    messages.answerSaveFile(path);
    (window.*GetParam().button)()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().icon, QMessageBox::Critical);
    EXPECT_TRUE(messages.shown().first().text.contains(path)) << messages.shown().first().text.toStdString();
    // The export must not create the missing folder either.
    EXPECT_FALSE(QDir(folder.file(QStringLiteral("sem-pasta"))).exists());
}

TEST_P(ChartExport, WritesNothingWhenTheChoiceIsCancelled)
{
    // An empty path stands for a cancelled save dialog; it must cause neither a message nor a
    // file.
    messages.answerSaveFile(QString());
    (window.*GetParam().button)()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(QDir(folder.file(QString())).isEmpty());
}

// The lambda makes `png` and `pdf` the test name suffixes instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Formats, ChartExport,
                         ::testing::Values(ExportCase{"png", &framework::ChartWindow::B_ExportarPng, "contagem.png"},
                                           ExportCase{"pdf", &framework::ChartWindow::B_ExportarPdf, "contagem.pdf"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
