#pragma once

#include "ClosingPlant.h"

#include "framework/FormsFixture.h"
#include "framework/grids/DataGrid.h"
#include "framework/grids/MasterDetailModel.h"
#include "inventory/countclosing/CountClosingService.h"
#include "inventory/countclosing/CountClosingWindow.h"

#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>
#include <memory>

// The count-closing window on the fixture's barcode inventory, with the stock balance loaded as its opener
// loads it.
class ClosingWindowFixture : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        inventory = closing_plant::newInventory(*connection);
    }
    void TearDown() override
    {
        window.reset();
        FormsFixture::TearDown();
    }

    inventory::TF_FechamentoContagemInventario &open()
    {
        inventory::CountClosingService(*connection).loadStockBalance(double(inventory));
        window = std::make_unique<inventory::TF_FechamentoContagemInventario>(nullptr, double(inventory));
        window->setCloseMode();
        window->show();
        return *window;
    }
    QVariant stored(const QString &sql) { return connection->scalar(sql, {{QStringLiteral("i"), inventory}}); }
    int state() { return stored("select situacao from korva_pcp.inventario where id_inventario = :i").toInt(); }
    QString marks()
    {
        return joined("select atualizar from korva_pcp.inventario_produto where id_inventario = :i"
                      " order by sequencial_produto",
                      {{QStringLiteral("i"), inventory}}, QString());
    }

    // The product codes of a grid's rows, each followed by the number of reading lines beneath it when shown.
    static QStringList shownProducts(framework::DataGrid &grid)
    {
        const QAbstractItemModel *model = grid.view()->model();
        const int code = grid.columnOf(QStringLiteral("CODIGO_PRODUTO"));
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex product = model->index(row, code);
            const bool expanded = grid.view()->isExpanded(model->index(row, 0));
            // The first line beneath a product holds the readings' captions.
            const int readings = std::max(0, model->rowCount(model->index(row, 0)) - 1);
            rows << product.data().toString() + (expanded ? QStringLiteral(":%1").arg(readings) : QString());
        }
        return rows;
    }

    qlonglong inventory = 0;
    std::unique_ptr<inventory::TF_FechamentoContagemInventario> window;
};
