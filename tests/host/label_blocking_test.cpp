/*
 * Blocks and releases the labels at an inventory's addresses and checks the two traces this
 * leaves: the mark on the label and the rows of the history table. SetUp prepares the inventories
 * and addresses, blockOrRelease makes the call, and blockedLabels and history turn each table into
 * one text to compare.
 */
#include "StandinFixture.h"

#include "db/DbError.h"

namespace standin_tests {
namespace {

class LabelBlockingTest : public StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        // Set in lower case; the history is expected to hold it in upper case.
        db->setUserName(QStringLiteral("supervisor"));
        createInventory(7, 2);
        createInventory(8, 1);
        db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_endereco\" (ID_INVENTARIO_ENDERECO,"
                                         " ID_INVENTARIO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO)"
                                         " VALUES (1, 7, 10, 101), (2, 7, 10, 103), (3, 8, 10, 101)"));
    }
    void blockOrRelease(qint64 inventory, int operation)
    {
        db->callProcedure(QStringLiteral("korva_pcp.pkg_inventario.bloqueio_desbloqueio_endereco"),
                          {double(inventory), double(operation)});
    }
    QString blockedLabels()
    {
        return joined(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM \"korva_pcp.lote_entrada\" WHERE BLOQUEADO = 1"
                                     " ORDER BY 1"));
    }
    // Ordered by key, oldest first. "1001,1,2,0,SUPERVISOR" is label 1001, sector 1, motive 2, not
    // blocked, and the user.
    QString history()
    {
        return joined(QStringLiteral("SELECT ID_LOTE_ENTRADA || ',' || ID_SETOR_INDUSTRIA || ',' || ID_MOTIVO_BLOQUEIO"
                                     " || ',' || BLOQUEADO || ',' || USUARIO line FROM"
                                     " \"korva_pcp.hist_bloqueio_lote_entrada\" ORDER BY ID_HIST_BLOQUEIO_LOTE_ENTRADA"),
                      QStringLiteral(";"));
    }
};

TEST_F(LabelBlockingTest, BlockingMarksLabelsInStockAtTheAddressesAndReleasingClearsThem)
{
    blockOrRelease(7, 1);
    // Label 1005 at address 103 was shipped; labels at address 102 are not in the inventory.
    EXPECT_EQ(blockedLabels(), QStringLiteral("1001,1002,1004"));
    EXPECT_EQ(history(), QStringLiteral("1001,1,1,1,SUPERVISOR;1002,1,1,1,SUPERVISOR;1004,1,1,1,SUPERVISOR"));

    // Releasing appends rows with motive 2 and leaves the blocking rows before them.
    blockOrRelease(7, 0);
    EXPECT_EQ(blockedLabels(), QString());
    EXPECT_TRUE(history().endsWith(QStringLiteral(";1001,1,2,0,SUPERVISOR;1002,1,2,0,SUPERVISOR;1004,1,2,0,SUPERVISOR")))
        << history().toStdString();
}

TEST_F(LabelBlockingTest, OperationWithoutBlockMotivesBlocksNothing)
{
    // Inventory 8 lists address 101 just as inventory 7 does, but was created with 1 instead of 2
    // as second argument.
    blockOrRelease(8, 1);
    EXPECT_EQ(blockedLabels(), QString());
    EXPECT_EQ(history(), QString());
}

TEST_F(LabelBlockingTest, OperationOtherThanBlockOrReleaseIsRefused)
{
    EXPECT_THROW(blockOrRelease(7, 2), db::DbError);
    EXPECT_EQ(blockedLabels(), QString());
}

} // namespace
} // namespace standin_tests
