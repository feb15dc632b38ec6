// What a server database made by an earlier version gets when a workstation opens it.
#include "StandinFixture.h"
#include "support/Backend.h"

namespace {

using standin_tests::StandinFixture;

class ServerSchemaUpgrade : public StandinFixture {
protected:
    QString productCodeType()
    {
        return scalar(QStringLiteral("SELECT format_type(atttypid, atttypmod) FROM pg_attribute"
                                     " WHERE attrelid = to_regclass('korva_ven.produto') AND attname = 'codigo_produto'"))
            .toString();
    }
    QString snapshotStorage()
    {
        return scalar(QStringLiteral("SELECT array_to_string(reloptions, ',') FROM pg_class"
                                     " WHERE oid = to_regclass('korva_pcp.temp_contagem_endereco_pallet')"))
            .toString();
    }
};

// With the product's code a varchar(20), PostgreSQL filtered the readings of one product of the count-closing
// window only after reading every reading of the count; the codes and their index stay as they were.
TEST_F(ServerSchemaUpgrade, AnEarlierProductCodeBecomesTextAndKeepsItsValues)
{
    if (!testing_support::onServer())
        GTEST_SKIP() << "the embedded store does not type its columns";
    const QString codes = joined(QStringLiteral("SELECT codigo_produto FROM korva_ven.produto ORDER BY 1"));
    db->executeNative(QStringLiteral("ALTER TABLE korva_ven.produto ALTER COLUMN codigo_produto TYPE varchar(20)"));
    ASSERT_EQ(productCodeType().toStdString(), "character varying(20)");
    db = connect();
    EXPECT_EQ(productCodeType().toStdString(), "text");
    db = connect();
    EXPECT_EQ(productCodeType().toStdString(), "text");
    EXPECT_EQ(joined(QStringLiteral("SELECT codigo_produto FROM korva_ven.produto ORDER BY 1")), codes);
}

// The product closing's marks rewrite snapshot rows; a server keeps room on the snapshot's pages so that it can
// rewrite them in place. A database made without it gets it on opening, once, its rows as they were.
TEST_F(ServerSchemaUpgrade, TheSnapshotKeepsRoomOnItsPagesAlsoInAnEarlierDatabase)
{
    if (!testing_support::onServer())
        GTEST_SKIP() << "the embedded store has no storage parameters";
    EXPECT_EQ(snapshotStorage().toStdString(), "fillfactor=50");
    db->executeNative(QStringLiteral("ALTER TABLE korva_pcp.temp_contagem_endereco_pallet RESET (fillfactor)"));
    ASSERT_EQ(snapshotStorage().toStdString(), "");
    db = connect();
    EXPECT_EQ(snapshotStorage().toStdString(), "fillfactor=50");
    db = connect();
    EXPECT_EQ(snapshotStorage().toStdString(), "fillfactor=50");
}

} // namespace
