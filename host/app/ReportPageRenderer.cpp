#include "ReportPageRenderer.h"

#include "db/Query.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace korvahost {

namespace {

QWidget *visibleWindowWith(const QString &childName)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->findChild<QWidget *>(childName))
            return window;
    }
    return nullptr;
}

// Clicks the button and runs the action in the modal window it opens, which is closed afterwards.
void inModalOpenedBy(QAbstractButton *button, const std::function<void(QWidget &)> &action)
{
    if (!button || !button->isEnabled())
        return;
    QTimer::singleShot(0, button, [action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            action(*modal);
            modal->close();
        }
    });
    button->click();
}

// The page on show in a preview window, without the window around it.
void savePreviewPage(QWidget &preview, const QString &path, QStringList &written)
{
    QApplication::processEvents();
    if (auto *page = preview.findChild<QWidget *>(QStringLiteral("PageView")); page && page->grab().save(path))
        written << path;
}

void previewAndSave(QWidget &reportWindow, const QString &path, QStringList &written)
{
    inModalOpenedBy(reportWindow.findChild<QAbstractButton *>(QStringLiteral("B_Visualiza")),
                    [&](QWidget &preview) { savePreviewPage(preview, path, written); });
}

// Moves the list to its first inventory whose row satisfies the test; false when it has none.
bool selectInventory(QWidget &list, const std::function<bool(db::Query &)> &test)
{
    auto *inventories = list.findChild<db::Query *>(QStringLiteral("MainTable"));
    if (!inventories || !inventories->isActive())
        return false;
    for (int row = 1; row <= inventories->recordCount(); ++row) {
        inventories->setRecNo(row);
        if (test(*inventories))
            return true;
    }
    return false;
}

bool hasBarcodeReads(db::Query &inventory)
{
    return inventory.fieldByName(QStringLiteral("REALIZADA_LEITURA_CODBAR")).asFloat() > 0;
}

bool isFinalized(db::Query &inventory) { return inventory.fieldByName(QStringLiteral("SITUACAO")).asInteger() == 2; }

// A started inventory counted by product, without barcode reads: the one a finalization preview is for.
bool isStartedLabelCount(db::Query &inventory)
{
    const auto value = [&inventory](const char *name) { return inventory.fieldByName(QLatin1String(name)).asFloat(); };
    return value("SITUACAO") == 1 && value("REALIZAR_CONTAGEM_PALLET") == 0 && value("REALIZAR_CONTAGEM_ENDERECO") == 0
           && !hasBarcodeReads(inventory);
}

} // namespace

QStringList renderReportPages(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir out(folder);
    QStringList written;
    QWidget *list = visibleWindowWith(QStringLiteral("B_Print"));
    if (!list)
        return written;
    inModalOpenedBy(list->findChild<QAbstractButton *>(QStringLiteral("B_Print")), [&](QWidget &preview) {
        savePreviewPage(preview, out.filePath(QStringLiteral("Listagem.png")), written);
    });
    // The finalization preview of a started inventory counted by product.
    if (selectInventory(*list, isStartedLabelCount))
        inModalOpenedBy(list->findChild<QAbstractButton *>(QStringLiteral("B_Altera")), [&](QWidget &detail) {
            inModalOpenedBy(detail.findChild<QAbstractButton *>(QStringLiteral("B_PreviaFinalizacao")), [&](QWidget &preview) {
                previewAndSave(preview, out.filePath(QStringLiteral("PreviaFinalizacao.png")), written);
            });
        });
    // The demo plant's barcode inventories of the first company are finalized ones.
    if (auto *finalized = list->findChild<QCheckBox *>(QStringLiteral("CK_Finalizado")); finalized && !finalized->isChecked())
        finalized->click();
    if (selectInventory(*list, isFinalized)) {
        inModalOpenedBy(list->findChild<QAbstractButton *>(QStringLiteral("B_Altera")), [&](QWidget &detail) {
            inModalOpenedBy(detail.findChild<QAbstractButton *>(QStringLiteral("B_Correcoes")), [&](QWidget &report) {
                previewAndSave(report, out.filePath(QStringLiteral("CorrecoesInventario.png")), written);
            });
        });
    }
    if (!selectInventory(*list, hasBarcodeReads))
        return written;
    inModalOpenedBy(list->findChild<QAbstractButton *>(QStringLiteral("B_Altera")), [&](QWidget &detail) {
        // The count sheet of the inventory the detail window shows, when it is still open.
        inModalOpenedBy(detail.findChild<QAbstractButton *>(QStringLiteral("B_FolhaContagem")), [&](QWidget &sheet) {
            previewAndSave(sheet, out.filePath(QStringLiteral("FolhaContagem.png")), written);
        });
        inModalOpenedBy(detail.findChild<QAbstractButton *>(QStringLiteral("B_Imprimir")), [&](QWidget &report) {
            previewAndSave(report, out.filePath(QStringLiteral("RelFechamentoSintetico.png")), written);
            if (auto *analytic = report.findChild<QRadioButton *>(QStringLiteral("Analitico")))
                analytic->setChecked(true);
            previewAndSave(report, out.filePath(QStringLiteral("RelFechamentoAnalitico.png")), written);
        });
    });
    return written;
}

} // namespace korvahost
