// The detail window's "Folha de Contagem": offered while the inventory is open and has items, it opens the
// count sheet of the inventory the window shows.
#include "InventoryFixture.h"

#include "inventory/detail/AddressItems.h"
#include "inventory/report/CountSheetWindow.h"

#include <QToolButton>

namespace {

using CountSheetCommand = InventoryFixture;

TEST_F(CountSheetCommand, OpensTheSheetOfAnOpenInventoryAndIsOffOnceItIsFinalized)
{
    QString opened;
    editInventory(8, [&] {
        QToolButton *sheet = detail->findChild<QToolButton *>(QStringLiteral("B_FolhaContagem"));
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isEnabled());
        whenModal([&](QDialog &dialog) {
            auto &window = dynamic_cast<inventory::CountSheetWindow &>(dialog);
            opened = window.preparedReport().item(QStringLiteral("lblTitulo"))->text;
            window.close();
        });
        sheet->click();
        table().cancel();
        detail->B_Sair()->click();
    });
    EXPECT_EQ(opened, QStringLiteral("Folha de Contagem"));

    // An address inventory loads its addresses after its controls: the command still follows them.
    editInventory(9, [&] {
        ASSERT_TRUE(detail->addresses().hasRows());
        EXPECT_TRUE(detail->findChild<QToolButton *>(QStringLiteral("B_FolhaContagem"))->isEnabled());
        table().cancel();
        detail->B_Sair()->click();
    });

    connection->execute("update korva_pcp.inventario set situacao = 2 where id_inventario = 8");
    editInventory(8, [&] {
        EXPECT_FALSE(detail->findChild<QToolButton *>(QStringLiteral("B_FolhaContagem"))->isEnabled());
        table().cancel();
        detail->B_Sair()->click();
    });
}

} // namespace
