/*
 * Checks that the print button of the inventory detail window opens the closing report with the
 * synthetic layout selected, while the window's table stands on the inventory being edited. The
 * test takes the lowest inventory number, adds one reading to it, and drives the button from
 * inside the edit callback.
 */
#include "inventory/InventoryFixture.h"

#include "framework/windows/ReportWindow.h"

#include <QRadioButton>

namespace {

using CountClosingOpener = InventoryFixture;

TEST_F(CountClosingOpener, TheDetailWindowsPrintCommandOpensTheReportOfItsInventory)
{
    const qlonglong inventory = scalar(QStringLiteral("select min(id_inventario) from korva_pcp.inventario")).toLongLong();
    connection->execute(QStringLiteral("insert into korva_pcp.inventario_codbar (id_inventario_codbar, id_inventario, "
                                       "codbar, numero_contagem, peso, quantidade) values (990001, :i, '123', 1, 0, 1)"),
                        {{"i", inventory}});
    QString title;
    QString shownInventory;
    editInventory(inventory, [&] {
        ASSERT_TRUE(command("B_Imprimir")->isVisible());
        EXPECT_EQ(command("B_Imprimir")->toolTip(), QStringLiteral("Imprimir a Contagem"));
        // Has to be set before the click, which returns only once the modal report window is
        // closed. The title is copied out so that it can be compared after the windows are gone.
        whenModal([&](QDialog &dialog) {
            auto &report = static_cast<framework::TF_Print_Form5 &>(dialog);
            title = report.windowTitle();
            EXPECT_TRUE(report.findChild<QRadioButton *>(QStringLiteral("Sintetico"))->isChecked());
        });
        command("B_Imprimir")->click();
        shownInventory = table().fieldByName(QStringLiteral("ID_INVENTARIO")).asString();
    });
    EXPECT_EQ(title, QStringLiteral("Fechamento Inventário"));
    EXPECT_EQ(shownInventory, QString::number(inventory));
}

} // namespace
