// The chart view of the count-closing window: the divergence of the products its grid compares, by product
// group, the share of the inventory's products each released count read, and the command that opens the view.
#include "ClosingWindowFixture.h"

#include "framework/windows/ChartWindow.h"
#include "inventory/core/CountChartReader.h"

#include <QChartView>
#include <QLabel>

namespace {

using namespace closing_plant;

class ClosingChart : public ClosingWindowFixture {
protected:
    // Stock the test knows: 10 kg of the label-and-EAN product and 30 kg of the never-read one, nothing else,
    // and two product groups.
    void SetUp() override
    {
        ClosingWindowFixture::SetUp();
        for (const char *table : {"korva_pcp.lote_entrada", "korva_pcp.movimento_estoque"})
            connection->execute(QStringLiteral("delete from %1 where codigo_almoxarifado = 5").arg(QLatin1String(table)));
        for (const auto &[product, weight] : {std::pair{kLabelAndEan, 10.0}, {kNeverRead, 30.0}})
            connection->execute(QStringLiteral("insert into korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto,"
                                               " codigo_almoxarifado, peso, quantidade) values (:l, :p, 5, :w, 1)"),
                                {{QStringLiteral("l"), 990000 + product}, {QStringLiteral("p"), product},
                                 {QStringLiteral("w"), weight}});
        const auto group = [&](qlonglong product, int material) {
            connection->execute(QStringLiteral("update korva_ven.produto set codigo_material = :m where sequencial_produto = :p"),
                                {{QStringLiteral("m"), material}, {QStringLiteral("p"), product}});
        };
        for (const qlonglong product : {kLabelAndEan, kNeverRead})
            group(product, 1);
        for (const qlonglong product : {kUnits, kEanOnly})
            group(product, 5);
    }

    static QString divergences(const QList<inventory::KgDivergence> &list)
    {
        QStringList texts;
        for (const inventory::KgDivergence &divergence : list)
            texts << QStringLiteral("%1:%2/%3").arg(divergence.name).arg(divergence.missingKg).arg(divergence.surplusKg);
        return texts.join(QStringLiteral(" ; "));
    }
    static QString productsRead(const QList<inventory::CountProgress> &list)
    {
        QStringList texts;
        for (const inventory::CountProgress &count : list)
            texts << QStringLiteral("%1:%2").arg(count.count).arg(count.products.value_or(-1), 0, 'f', 3)
                         + (count.addresses || count.labels ? QStringLiteral("+labels") : QString());
        return texts.join(QStringLiteral(" ; "));
    }
};

// Count 1 reads 15 kg of the label-and-EAN product (its 20 kg EAN read does not count) and 2.4 kg of the unit
// product; count 2 reads 16 kg and 2.4 kg. The never-read product misses its 30 kg in both.
TEST_F(ClosingChart, FiguresFollowTheGridOfTheSelectedCount)
{
    auto &w = open();
    const QString progress = QStringLiteral("1:0.667 ; 2:0.333");
    struct Expected {
        int count;
        QString byGroup;
    };
    for (const Expected &expected : {Expected{2, QStringLiteral("CARNE BOVINA IN NATURA:30/6 ; EMBUTIDOS E INDUSTRIALIZADOS:0/2.4")},
                                     Expected{1, QStringLiteral("CARNE BOVINA IN NATURA:30/5 ; EMBUTIDOS E INDUSTRIALIZADOS:0/2.4")}}) {
        w.edtContagem()->setValue(expected.count);
        const inventory::CountChartFigures figures =
            inventory::CountChartReader(*connection).barcodeFigures(double(inventory), expected.count, 2, w.qryFechamento());
        EXPECT_EQ(divergences(figures.byGroup), expected.byGroup) << "count " << expected.count;
        EXPECT_FALSE(figures.chambersRecorded);
        EXPECT_TRUE(figures.byChamber.isEmpty());
        EXPECT_EQ(productsRead(figures.progress), progress);
    }
}

TEST_F(ClosingChart, CommandOpensTheChartsOfTheSelectedCount)
{
    auto &w = open();
    w.edtContagem()->setValue(1);
    QString name;
    QString title;
    int charts = 0;
    QString chamberText;
    messages.onModal([&](QDialog &dialog) {
        name = dialog.objectName();
        title = dialog.windowTitle();
        charts = int(dialog.findChildren<QChartView *>().size());
        if (const auto *area = dialog.findChild<QWidget *>(QStringLiteral("P_Graficos")))
            if (const auto *empty = area->findChild<QLabel *>())
                chamberText = empty->text();
        return 0;
    });
    w.B_Grafico()->click();
    EXPECT_EQ(name, "F_GraficoFechamentoContagem");
    EXPECT_EQ(title, QStringLiteral("Gráfico da Contagem - Inventário %1, contagem 1").arg(inventory));
    // The chambers' chart gives way to the reason: barcode reads record no address.
    EXPECT_EQ(charts, 2);
    EXPECT_TRUE(chamberText.contains("não registram o endereço")) << chamberText.toStdString();
}

} // namespace
