// Hostile values pasted into every typed field of the inventory detail window: the header's codes and base
// date, the code cell of the product and address lists. Each is refused with a message or saved as the
// field shows it; a refusal writes nothing and leaves no transaction open; no unhandled error.
#include "HostileValues.h"
#include "inventory/InventoryFixture.h"

#include "db/DbError.h"
#include "framework/grids/DataGrid.h"
#include "framework/ui/ErrorGuard.h"
#include "inventory/detail/AddressItems.h"
#include "inventory/detail/ProductItems.h"

#include <QCoreApplication>

namespace {

// A typed field of the header and the column it edits.
struct HeaderField {
    // Object name passed to findChild in the detail window. The result is used without a null
    // check, so the name has to match a QLineEdit there.
    const char *edit;
    const char *column;
};

// The column also decides how the saved value is compared: DATA_BASE_ESTOQUE as date text, the
// others as whole numbers. A new entry holding anything else needs its own comparison in the
// header test.
const HeaderField kHeaderFields[] = {{"E_Almoxarifado", "CODIGO_ALMOXARIFADO"},
                                     {"E_Operacao", "CODIGO_OPERACAO"},
                                     {"E_Motivo", "ID_MOTIVO_INVENTARIO"},
                                     {"E_DataBaseEstoque", "DATA_BASE_ESTOQUE"}};

// Pastes each hostile value through the window's own edits and buttons, then compares the database
// with what was shown. The test bodies keep the two counters; TearDown prints them, and the item
// tests derive the expected row count from them.
class HostileInventory : public InventoryFixture {
protected:
    // Pastes the value as a user would (through the edit's validator and input mask) and leaves the edit.
    void paste(QLineEdit *edit, const QString &value)
    {
        edit->setFocus();
        edit->selectAll();
        // insert() replaces the selection and is subject to the validator, which setText() would
        // bypass.
        edit->insert(value);
        // The exit handling is called directly instead of being triggered by a move to another
        // edit.
        ui::guarded([this] { detail->ExecutaOnExit(); });
    }

    // Compared before and after a save, this count tells a stored inventory from a refused one.
    int inventories() { return scalar(QStringLiteral("select count(*) from korva_pcp.inventario")).toInt(); }

    // A new counting inventory of warehouse 1 with the value pasted into one header field, then saved.
    // Returns what the field showed when the user pressed "Grava".
    QString saveNewInventoryWith(const HeaderField &field, const QString &value)
    {
        QString shown;
        // Queued before B_Novo is clicked below, because the click opens the modal window in which
        // this script runs.
        whenModal([&](QDialog &) {
            // Warehouse and operation get valid values first, so a refusal can only come from the
            // pasted field. When that field is one of these two, the paste replaces the valid
            // value.
            type(detail->E_Almoxarifado(), QStringLiteral("1"));
            leave(detail->E_Almoxarifado());
            type(detail->E_Operacao(), QStringLiteral("1"));
            leave(detail->E_Operacao());
            auto *edit = detail->findChild<QLineEdit *>(QLatin1String(field.edit));
            paste(edit, value);
            // Read before the click, while the edit still holds what the user would see when
            // saving.
            shown = edit->text();
            detail->B_Grava()->click();
            // A window still open after "Grava" means the save was refused. The pending row is
            // cancelled before leaving, so the next value starts from a fresh one.
            if (detail->isVisible()) {
                table().cancel();
                detail->B_Sair()->click();
            }
        });
        list->B_Novo()->click();
        return shown;
    }

    // Types the value into the code cell of a new item row and posts it.
    void addItemPasting(const QString &code)
    {
        // Deletes editors that are waiting in deleteLater(); otherwise findChild could return the
        // previous row's editor, which has the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        command("B_IncluirItem")->click();
        auto *editor = detail->items().grid().findChild<QLineEdit *>(QStringLiteral("CellEditor"));
        // A failed ASSERT leaves only this helper; the calling loop goes on.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(code);
        QTest::keyClick(editor, Qt::Key_Return);
        ui::guarded([this] { detail->GravaItemPendente(); });
    }

    // Returns a pending inventory without items, so the rows counted at the end are just those the
    // test saved.
    qlonglong newProductInventory()
    {
        freeWarehouse(1);
        const qlonglong id = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
        connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                            " tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                            " values (:i, trunc(sysdate), 1, 0, 'I', 1, sysdate, 0)",
                            {{"i", id}});
        return id;
    }

    void TearDown() override
    {
        std::printf("hostile values tried in %s: %d, refused %d\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), tried, refused);
        InventoryFixture::TearDown();
    }

    // Every refused value is also counted as tried, so tried - refused is the number saved: 20
    // tried and 12 refused would mean 8 rows.
    int tried = 0;
    int refused = 0;
};

TEST_F(HostileInventory, HeaderFieldsSaveWhatTheyShowOrRefuse)
{
    freeWarehouse(1);
    for (const hostile::HostileValue &value : hostile::hostileValues()) {
        for (const HeaderField &field : kHeaderFields) {
            SCOPED_TRACE(std::string(value.name) + " in " + field.edit);
            // Without this, a message left from the previous value would pass for this refusal's
            // explanation.
            messages.clear();
            const int before = inventories();
            const QString shown = saveNewInventoryWith(field, value.text);
            ++tried;
            EXPECT_FALSE(connection->inTransaction());
            if (inventories() == before) {
                ++refused;
                EXPECT_FALSE(messages.shown().isEmpty()) << "refused without a word: " << shown.toStdString();
                continue;
            }
            const qlonglong created = scalar("select max(id_inventario) from korva_pcp.inventario").toLongLong();
            const QVariant saved = stored(created, QLatin1String(field.column));
            // The date must match to the second. The numeric fields are compared by value, so a
            // shown "007" matches a stored 7, and an empty edit matches only a stored null.
            if (QLatin1String(field.column) == QLatin1String("DATA_BASE_ESTOQUE"))
                EXPECT_EQ(saved.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), shown);
            else
                EXPECT_EQ(saved.isNull() ? QString() : QString::number(saved.toLongLong()),
                          shown.isEmpty() ? QString() : QString::number(shown.toLongLong()));
            // The inventory just saved now occupies warehouse 1; finalizing it lets the next value
            // be tried there.
            freeWarehouse(1);
        }
    }
}

TEST_F(HostileInventory, ProductCodesAreSavedAsTypedOrRefused)
{
    const qlonglong inventory = newProductInventory();
    editInventory(inventory, [&] {
        for (const hostile::HostileValue &value : hostile::hostileValues()) {
            SCOPED_TRACE(value.name);
            messages.clear();
            addItemPasting(value.text);
            ++tried;
            db::Query &items = detail->products().query();
            // A row still being edited after the post was refused. Cancelling it clears the way
            // for the next item.
            if (items.isEditing()) {
                ++refused;
                EXPECT_FALSE(messages.shown().isEmpty());
                items.cancel();
            } else {
                EXPECT_EQ(items.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(), value.text);
            }
        }
        // One save covers all accepted rows, and the count below is taken only after it.
        detail->B_Grava()->click();
    });
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = %1")
                         .arg(inventory))
                  .toInt(),
              tried - refused);
}

TEST_F(HostileInventory, AddressCodesAreSavedAsTypedOrRefused)
{
    // Inventory 9 may already hold addresses, so the final count is checked against this one: 4
    // before, 20 tried and 15 refused would give 9.
    const int before = scalar(QStringLiteral("select count(*) from korva_pcp.inventario_endereco where id_inventario = 9")).toInt();
    editInventory(9, [&] {
        for (const hostile::HostileValue &value : hostile::hostileValues()) {
            SCOPED_TRACE(value.name);
            messages.clear();
            addItemPasting(value.text);
            ++tried;
            db::Query &items = detail->addresses().query();
            if (items.isEditing()) {
                ++refused;
                EXPECT_FALSE(messages.shown().isEmpty());
                items.cancel();
            } else {
                EXPECT_EQ(items.fieldByName(QStringLiteral("CODIGO_ENDERECO")).asString(), value.text);
            }
        }
        detail->B_Grava()->click();
    });
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_pcp.inventario_endereco where id_inventario = 9")).toInt(),
              before + tried - refused);
}

} // namespace
