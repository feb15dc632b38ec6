// The chart view of the product-closing window: the divergence of a count's snapshot by chamber and by product
// group, what each released count read, and the command that opens the view.
#include "ClosingFixture.h"

#include "framework/windows/ChartWindow.h"
#include "inventory/core/CountChartReader.h"
#include "inventory/productclosing/ProductClosingWindow.h"

#include <QChartView>
#include <QToolButton>

namespace {

using closing_plant::Operation;

// "name:missing/surplus" per chamber or group, in the figures' order.
QString divergences(const QList<inventory::KgDivergence> &list)
{
    QStringList texts;
    for (const inventory::KgDivergence &divergence : list)
        texts << QStringLiteral("%1:%2/%3").arg(divergence.name).arg(divergence.missingKg).arg(divergence.surplusKg);
    return texts.join(QStringLiteral(" ; "));
}

QString share(const std::optional<double> &value) { return value ? QString::number(*value, 'f', 3) : QStringLiteral("-"); }

// "count:addresses/labels" per released count ("-" where the share does not apply).
QString progress(const QList<inventory::CountProgress> &list)
{
    QStringList texts;
    for (const inventory::CountProgress &count : list)
        texts << QStringLiteral("%1:%2/%3").arg(count.count).arg(share(count.addresses), share(count.labels));
    return texts.join(QStringLiteral(" ; "));
}

class ClosingChart : public ClosingFixture {
protected:
    void SetUp() override
    {
        ClosingFixture::SetUp();
        // Product A belongs to a group of the small plant's catalogue; product B to none.
        connection->execute(QStringLiteral("update korva_ven.produto set codigo_material = 1 where sequencial_produto = :p"),
                            {{QStringLiteral("p"), closing_plant::kProductA}});
    }
    void releaseUnreadCountTwo()
    {
        connection->execute(QStringLiteral("insert into korva_pcp.controle_contagem_inventario (id_controle_contagem_inventari,"
                                           " id_inventario, numero_contagem_liberada, data_liberacao, usuario_liberacao)"
                                           " values (korva_pcp.sq_controle_contagem_inventari.nextval, :i, 2, sysdate, 'KORVA')"),
                            {{QStringLiteral("i"), inventory}});
    }
};

struct ChartCase {
    const char *name;
    Operation operation;
    bool byAddress;
    const char *byChamber;
    const char *byGroup;
    const char *progress;
};

void PrintTo(const ChartCase &chartCase, std::ostream *out) { *out << chartCase.name; }

class ChartFigures : public ClosingChart, public ::testing::WithParamInterface<ChartCase> {};

// Count 1 of the fixture: label 95002 of A (12 kg) moved from chamber A to B, 95003 of B (5 kg) missing in B,
// the shipped 95005 of A (8 kg) found in B. Within a chamber a product nets out, across chambers only its group does.
TEST_P(ChartFigures, OfCountOneFollowTheSnapshot)
{
    const ChartCase &chartCase = GetParam();
    start(chartCase.operation);
    generate(1);
    releaseUnreadCountTwo();
    const inventory::CountChartFigures figures =
        inventory::CountChartReader(*connection).labelCountFigures(double(inventory), 1, 2, chartCase.byAddress);
    EXPECT_TRUE(figures.chambersRecorded);
    EXPECT_EQ(divergences(figures.byChamber), QString::fromUtf8(chartCase.byChamber));
    EXPECT_EQ(divergences(figures.byGroup), QString::fromUtf8(chartCase.byGroup));
    EXPECT_EQ(progress(figures.progress), QString::fromUtf8(chartCase.progress));
}

INSTANTIATE_TEST_SUITE_P(
    ProductClosing, ChartFigures,
    ::testing::Values(
        ChartCase{"address", Operation::Address, true, "CÂMARA A:12/0 ; CÂMARA B:5/20 ; SEM CÂMARA:0/0",
                  "CARNE BOVINA IN NATURA:0/8 ; SEM GRUPO:5/0", "1:1.000/0.833 ; 2:0.000/0.000"},
        // Pallet 502 of B (4 + 6 kg) was counted as a whole at 11 kg.
        ChartCase{"pallet counted as a whole", Operation::Pallet, true, "CÂMARA A:12/0 ; CÂMARA B:4/20 ; SEM CÂMARA:0/0",
                  "CARNE BOVINA IN NATURA:0/8 ; SEM GRUPO:4/0", "1:1.000/0.833 ; 2:0.000/0.000"},
        ChartCase{"product", Operation::Product, false, "CÂMARA A:12/0 ; CÂMARA B:5/20 ; SEM CÂMARA:0/0",
                  "CARNE BOVINA IN NATURA:0/8 ; SEM GRUPO:5/0", "1:-/0.833 ; 2:-/0.000"}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(ClosingChart, CommandOpensTheChartsOfTheLoadedCount)
{
    start(Operation::Address);
    closing_plant::recordCountTwo(*connection, inventory);
    inventory::TF_FechamentoInventarioProduto window(*connection);
    window.AbreInventario(double(inventory));
    window.show();
    QString name;
    QString title;
    int charts = 0;
    messages.onModal([&](QDialog &dialog) {
        name = dialog.objectName();
        title = dialog.windowTitle();
        charts = int(dialog.findChildren<QChartView *>().size());
        return 0;
    });
    window.B_Grafico()->click();
    EXPECT_EQ(name, "F_GraficoFechamentoProduto");
    EXPECT_EQ(title, QStringLiteral("Gráfico da Contagem - Inventário %1, contagem 2").arg(inventory));
    EXPECT_EQ(charts, 3);
}

} // namespace
