// Every text the inventory windows show follows the language: after switching to English, none of them
// still shows a Portuguese text that the English catalogue translates.
#include "InventoryFixture.h"

#include "framework/forms/FieldEdit.h"
#include "framework/grids/BandedHeaderView.h"
#include "inventory/countclosing/CountClosingService.h"
#include "inventory/countclosing/CountClosingWindow.h"
#include "inventory/productclosing/ProductClosingWindow.h"
#include "session/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>

namespace {

// The Portuguese sources of the English catalogue whose translation differs from them.
QSet<QString> translatedSources()
{
    // Reads the catalogue from the source tree, so the check follows the translation texts
    // themselves.
    QFile file(QStringLiteral(KORVA_SOURCE_DIR "/i18n/korva_en.ts"));
    // The fatal form of this check cannot be used in a function that returns a value, so a file
    // that does not open records a failure and the function goes on to return an empty set.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<QString> sources;
    QString source;
    // Stops at the end of the document and also at the first XML error, which is reported after
    // the loop.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // In this format a message's source comes before its translation, so the text is kept
        // until the translation is read. If both are equal, the text is left out, because a
        // caption showing it would look the same in either language.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")
                 && xml.readElementText(QXmlStreamReader::IncludeChildElements) != source)
            sources.insert(source);
    }
    // After an error the set would hold just the texts read so far, and captions missing from it
    // would pass unnoticed.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sources;
}

// The captions a window shows: labels (not those showing a field's value), buttons, group titles, tabs,
// grid column titles and bands, and the captions of a grid's detail level.
QStringList captionsOf(const QWidget &window)
{
    QStringList captions;
    // Finds grids at any depth, hidden ones included, so a caption on a tab not currently in front
    // is checked too.
    for (const QTreeView *grid : window.findChildren<QTreeView *>()) {
        const QAbstractItemModel *model = grid->model();
        for (int column = 0; model && column < model->columnCount(); ++column) {
            captions << model->headerData(column, Qt::Horizontal).toString();
            // The captions of the detail level are read from the first child row of the grid's
            // first row. A grid that is empty, or whose first row has no children, adds nothing
            // here, so a test that wants them checked must load data first.
            if (model->rowCount() > 0 && model->hasChildren(model->index(0, 0)))
                captions << model->index(0, column, model->index(0, 0)).data().toString();
        }
        // Bands exist on this kind of header alone; for a plain header the cast gives null and the
        // titles read above are all there is.
        if (const auto *header = qobject_cast<const framework::BandedHeaderView *>(grid->header()))
            for (const framework::BandedHeaderView::Band &band : header->bands())
                captions << band.caption;
    }
    for (const QTabBar *tabs : window.findChildren<QTabBar *>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions << tabs->tabText(tab);
    // A DBText is also a label, but its text is data from a field, which could match a catalogue
    // text by chance.
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!qobject_cast<const framework::DBText *>(label))
            captions << label->text();
    // Covers check boxes and tool buttons as well, since they share this base class.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions << button->text() << button->toolTip();
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        captions << group->title();
    // Added separately because the searches above return children and not the window itself.
    captions << window.windowTitle();
    captions.removeAll(QString());
    return captions;
}

class WindowLanguage : public InventoryFixture {
protected:
    void TearDown() override
    {
        // Goes back to Portuguese before the base class cleans up, so that a later test in the
        // same process does not start in another language.
        language.setActiveLanguage(session::LanguageDispatcher::Portuguese);
        InventoryFixture::TearDown();
    }
    // The captions of the window that still read as their Portuguese source.
    static QStringList untranslated(const QWidget &window)
    {
        // Read once and kept for all tests of the process, since parsing the catalogue for each
        // window would repeat the same work.
        static const QSet<QString> sources = translatedSources();
        QStringList left;
        // Compares whole texts, including any & that marks a shortcut key. A caption that merely
        // contains a Portuguese text is not reported.
        for (const QString &caption : captionsOf(window))
            if (sources.contains(caption))
                left << caption;
        return left;
    }

    session::LanguageDispatcher language;
};

TEST_F(WindowLanguage, TheListAndDetailWindowsShowNoPortugueseTextInEnglish)
{
    ASSERT_FALSE(untranslated(*list).isEmpty()) << "the check must see the Portuguese captions first";
    language.setActiveLanguage(session::LanguageDispatcher::English);
    // Lets the queued language change events reach the widgets before their captions are read.
    QCoreApplication::processEvents();
    // Joined into one text so that a failure lists all remaining captions at once, separated by
    // bars.
    EXPECT_EQ(untranslated(*list).join(" | ").toStdString(), "");
    QStringList detailLeft;
    // The captions are collected while the detail window is open and judged after it has closed.
    editInventory(8, [&] { detailLeft = untranslated(*detail); });
    EXPECT_EQ(detailLeft.join(" | ").toStdString(), "");
}

// The list's and the detail window's state and operation kind come from the header statement in Portuguese;
// they show in the user's language.
TEST_F(WindowLanguage, TheStateAndTheOperationKindShowInEnglish)
{
    language.setActiveLanguage(session::LanguageDispatcher::English);
    QCoreApplication::processEvents();
    // Gathers every cell of the top-level rows as displayed, so the check sees the translated text
    // and not the value in the query.
    QStringList listed;
    for (const QTreeView *grid : list->findChildren<QTreeView *>())
        for (int row = 0; grid->model() && row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                listed << grid->model()->index(row, column).data().toString();
    QStringList shown;
    editInventory(8, [&] {
        // Here the labels bound to fields are wanted, the very ones captionsOf leaves out.
        for (const framework::DBText *text : detail->findChildren<framework::DBText *>())
            shown << text->text();
        // Ends the edit without saving before the window is left.
        table().cancel();
        detail->B_Sair()->click();
    });
    const QStringList states = {QStringLiteral("Pending"), QStringLiteral("Started"), QStringLiteral("Finalized")};
    // Both windows have to pass on their own, so a correct list cannot hide an untranslated detail
    // window.
    for (const QStringList &values : {listed, shown}) {
        const std::string all = values.join(QLatin1String(" | ")).toStdString();
        // A list of strings is searched for whole entries, so a longer text that contains one of
        // these words does not count.
        for (const char *portuguese : {"Pendente", "Iniciado", "Finalizado", "CONTAGEM"})
            EXPECT_FALSE(values.contains(QLatin1String(portuguese))) << portuguese << ": " << all;
        // One of the three states is enough, since which of them appear depends on the inventories
        // shown.
        EXPECT_TRUE(std::any_of(states.begin(), states.end(), [&](const QString &state) { return values.contains(state); }))
            << all;
        EXPECT_TRUE(values.contains(QStringLiteral("COUNT"))) << all;
    }
}

// A toolbar button is as wide as its caption needs in the language shown (Spanish runs longest).
TEST_F(WindowLanguage, TheDetailWindowsCommandsShowTheirWholeCaptionInSpanish)
{
    language.setActiveLanguage(session::LanguageDispatcher::Spanish);
    QStringList cut;
    editInventory(8, [&] {
        // Widths are settled by the layout once the window is shown and its events are handled;
        // before that they would say nothing about the caption.
        detail->show();
        QCoreApplication::processEvents();
        for (const QToolButton *button : detail->findChildren<QToolButton *>()) {
            // The & marks a shortcut key and is not drawn, so it must not add to the width.
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            // Compares with the bare text width: a caption of 90 pixels on a button 80 wide is
            // reported. Buttons without text have nothing to cut and are skipped.
            if (!caption.isEmpty() && button->width() < button->fontMetrics().horizontalAdvance(caption))
                cut << caption;
        }
        table().cancel();
        detail->B_Sair()->click();
    });
    EXPECT_EQ(cut.join(QLatin1String(" | ")).toStdString(), "");
}

// Opened in English, both closing windows show every caption of theirs in English, their grids' titles,
// bands and detail captions included.
TEST_F(WindowLanguage, TheClosingWindowsShowNoPortugueseTextInEnglish)
{
    // Set before the windows are created, unlike in the first test, where an open window had to
    // change its language.
    language.setActiveLanguage(session::LanguageDispatcher::English);
    constexpr qint64 kBarcodeInventory = 11;
    constexpr qint64 kAddressInventory = 9;
    // Gives inventory 11 one barcode read, for a product it already contains; the condition on
    // rownum keeps the insert to a single row. It has to be stored before the window loads its
    // data.
    connection->execute("insert into korva_pcp.inventario_codbar (id_inventario_codbar, id_inventario,"
                        " sequencial_produto, codbar, numero_contagem, peso, quantidade)"
                        " select 9000, 11, ip.sequencial_produto, '2000000000001', 1, 1.5, 1"
                        " from korva_pcp.inventario_produto ip where ip.id_inventario = 11 and rownum = 1");
    // Loads the balance before the window is built on the same inventory.
    inventory::CountClosingService(*connection).loadStockBalance(kBarcodeInventory);
    inventory::TF_FechamentoContagemInventario counts(nullptr, double(kBarcodeInventory));
    counts.setCloseMode();
    counts.show();
    EXPECT_EQ(untranslated(counts).join(" | ").toStdString(), "");

    inventory::TF_FechamentoInventarioProduto lines(*connection);
    // Opens the address inventory before the captions are read, so the grids are filled when
    // captionsOf looks for a detail level.
    lines.AbreInventario(double(kAddressInventory));
    lines.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(untranslated(lines).join(" | ").toStdString(), "");
}

} // namespace
