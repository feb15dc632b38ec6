#pragma once

#include "framework/FormsFixture.h"

#include "db/Query.h"
#include "framework/forms/FieldEdit.h"
#include "inventory/detail/InventoryDetailWindow.h"
#include "inventory/detail/InventoryListWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

// The inventory list opened on a fresh small plant, with its detail window at hand. The small plant has
// an open inventory on every active warehouse; freeWarehouse() finalizes one so a new inventory can be
// created there.
class InventoryFixture : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        list = std::make_unique<inventory::TF_Inventario>();
        list->show();
        detail = list->F_InventarioDetalhe();
    }
    void TearDown() override
    {
        list.reset();
        FormsFixture::TearDown();
    }

    db::Query &table() { return list->MainTable(); }
    QToolButton *command(const char *name) { return detail->button(QLatin1String(name)); }

    void selectCompany(double code)
    {
        list->CB_Empresa()->setCurrentIndex(list->CB_Empresa()->findData(code));
        list->AtualizaLista();
    }
    void showStates(bool pending, bool started, bool finalized)
    {
        list->CK_Pendente()->setChecked(pending);
        list->CK_Iniciado()->setChecked(started);
        list->CK_Finalizado()->setChecked(finalized);
        list->AtualizaLista();
    }
    bool locate(qlonglong inventory) { return table().locate(QStringLiteral("ID_INVENTARIO"), {double(inventory)}); }

    // Finalizes the open inventory of a warehouse so that a new one may be created there.
    void freeWarehouse(int warehouse)
    {
        connection->execute("update korva_pcp.inventario set situacao = 2 where codigo_almoxarifado = :w",
                            {{"w", warehouse}});
    }
    // A new pending inventory of the warehouse with the operation given and no items; the warehouse's other
    // inventories are finalized first.
    qlonglong newInventory(int warehouse, qlonglong operation)
    {
        freeWarehouse(warehouse);
        const qlonglong id = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
        connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                            " tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                            " values (:i, trunc(sysdate), :w, 0, 'I', :o, sysdate, 0)",
                            {{"i", id}, {"w", warehouse}, {"o", operation}});
        return id;
    }
    QVariant stored(qlonglong inventory, const QString &column)
    {
        return connection->scalar(QStringLiteral("select ") + column
                                      + QStringLiteral(" from korva_pcp.inventario where id_inventario = :i"),
                                  {{QStringLiteral("i"), inventory}});
    }
    // Opens an inventory in the detail window and runs the action inside it.
    void editInventory(qlonglong inventory, std::function<void()> action)
    {
        editInventory(*list, inventory, std::move(action));
    }
    // The same from another list window, as a second workstation would.
    void editInventory(inventory::TF_Inventario &window, qlonglong inventory, std::function<void()> action)
    {
        window.CB_Empresa()->setCurrentIndex(window.CB_Empresa()->findData(0.0));
        for (QCheckBox *state : {window.CK_Pendente(), window.CK_Iniciado(), window.CK_Finalizado()})
            state->setChecked(true);
        window.AtualizaLista();
        ASSERT_TRUE(window.MainTable().locate(QStringLiteral("ID_INVENTARIO"), {double(inventory)}));
        whenModal([action = std::move(action)](QDialog &) { action(); });
        window.B_Altera()->click();
    }
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Leaves an edit so that its exit handling runs.
    void leave(QLineEdit *edit)
    {
        edit->setFocus();
        detail->ExecutaOnExit();
    }

    std::unique_ptr<inventory::TF_Inventario> list;
    inventory::TF_InventarioDetalhe *detail = nullptr;
};
