/*
 * Describes the grids of the product-closing window: their bands, columns, totals and the label
 * level beneath the pallet lines. The setUp functions configure a grid, while the show and offer
 * functions afterwards switch groups of columns by field name. Those groups live in shared tables,
 * so a field has to be spelled the same in the table, in the column list and in the query that
 * supplies it. No data is read or written here.
 */
#include "ProductClosingViews.h"

#include "ProductClosingQueries.h"
#include "db/Query.h"
#include "framework/grids/DataGrid.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace inventory::closing_views {

namespace {

// The texts of this file, under a translation context of their own.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(inventory::TF_FechamentoInventarioProduto)
};

QString band(const char *key) { return QLatin1String(key); }

// The stock and the counted side, the bands of the product view and of the pallet view's label level.
QList<framework::GridBand> sideBands()
{
    // The order matters: setUpProductView picks the stock band as element 0 and the counted band
    // as element 1.
    return {{band(kStockBand), Texts::tr("Estoque"), framework::colorFromBgr(16563066), {}},
            {band(kCountBand), Texts::tr("Contagem"), framework::colorFromBgr(10875796), {}}};
}

// The caption is marked for translation where the column is written.
framework::GridColumn column(const char *field, const char *caption, const char *bandKey = "")
{
    framework::GridColumn column;
    column.fieldName = QLatin1String(field);
    // Looks the caption up at run time, so the caller has to pass the source text wrapped in
    // QT_TRANSLATE_NOOP with the same context as Texts. A literal passed without that mark would
    // not be collected for translation and would show as written.
    column.caption = Texts::tr(caption);
    column.band = QLatin1String(bandKey);
    return column;
}

framework::GridColumn markColumn(const char *caption, const char *bandKey = "")
{
    // Both views show the mark from the same field, kMarkField, and differ only in caption and
    // band.
    framework::GridColumn mark = column(kMarkField, caption, bandKey);
    mark.checkBox = true;
    return mark;
}

// Columns switched together by showCountedColumns. The pallet number belongs to this group
// although it sits in the stock band, because it appears and disappears with the counted details.
const char *const kCountedColumns[] = {"ID_PALLET_ESTOQUE",          "DATA_CRIACAO",
                                       "USUARIO_CRIACAO",            "CODIGO_CAMARA_CONTAGEM",
                                       "DESCRICAO_CAMARA_CONTAGEM",  "CODIGO_ENDERECO_CONTAGEM",
                                       "DESCRICAO_ENDERECO_CONTAGEM"};
// Production and expiry dates of both sides, stock and counted. They are kept apart from the
// counted columns because Layout decides on them separately: pallet counting shows the counted
// columns in count 1, but the dates only for a pallet correction.
const char *const kDateColumns[] = {"DATA_PRODUCAO", "DATA_VALIDADE", "DATA_PRODUCAO_CONTAGEM_PALLET",
                                    "DATA_VALIDADE_CONTAGEM_PALLET"};

// The columns of each line's divergence split, hidden until the user adds them.
struct SplitColumn {
    const char *field;
    const char *caption;
};
// The one list behind splitColumns, offerSplitColumns and splitShown, so a column added here
// reaches all three. Its total does not follow by itself: the footer and group sums are listed by
// name in setUpProductView. The captions are only marked here and translated when column() runs.
const SplitColumn kSplitColumns[] = {
    {"FALTA_VOLUME", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Falta (vol.)")},
    {"FALTA_PESO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Falta (kg)")},
    {"FORA_VOLUME", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Fora do lugar (vol.)")},
    {"FORA_PESO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Fora do lugar (kg)")},
    {"REGISTRADA_EM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Registrada em")},
    {"SEM_ESTOQUE_VOLUME", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Sem estoque (vol.)")},
    {"SEM_ESTOQUE_PESO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Sem estoque (kg)")},
};

QList<framework::GridColumn> splitColumns()
{
    QList<framework::GridColumn> columns;
    for (const SplitColumn &split : kSplitColumns) {
        framework::GridColumn shown = column(split.field, split.caption, kSplitBand);
        // Hidden but choosable: the column stays out of sight until the user picks it, and
        // offerSplitColumns can withdraw that choice.
        shown.visible = false;
        shown.choosable = true;
        columns << shown;
    }
    return columns;
}

} // namespace

void setUpProductView(framework::DataGrid &grid, db::Query &split)
{
    // Taken from sideBands() so that stock and count have the same captions and colours here as in
    // the label level of the pallet view.
    const QList<framework::GridBand> sides = sideBands();
    grid.setBands({sides[0], sides[1],
                   {band(kMarkBand), Texts::tr("Atualizar Conforme"), framework::colorFromBgr(10485759), {}},
                   {band(kSplitBand), Texts::tr("Divergência"), framework::colorFromBgr(13424383), {}}});
    // The divergence split comes from a query of its own, tied to the lines by the fields of
    // lineKeyFields(). A change to the key of the lines therefore has to be made in that list too.
    grid.setSideQuery(&split, closing_sql::lineKeyFields());
    // Captions such as Volumes, Peso and Código appear more than once, and only the band above
    // tells stock from count. A column moved to another band would therefore change its meaning
    // for the reader. The split columns are appended last, after the mark.
    grid.setColumns(QList<framework::GridColumn>{column("ID_PALLET_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Pallet"), kStockBand),
                     column("CODIGO_PRODUTO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Código"), kStockBand),
                     column("DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Produto"), kStockBand),
                     column("VOLUME_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Volumes"), kStockBand),
                     column("PESO_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Peso"), kStockBand),
                     column("DATA_PRODUCAO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Produção"), kStockBand),
                     column("DATA_VALIDADE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Validade"), kStockBand),
                     column("VOLUME_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Volumes"), kCountBand),
                     column("PESO_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Peso"), kCountBand),
                     column("DATA_PRODUCAO_CONTAGEM_PALLET", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Produção"), kCountBand),
                     column("DATA_VALIDADE_CONTAGEM_PALLET", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Validade"), kCountBand),
                     column("DATA_CRIACAO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Contagem"), kCountBand),
                     column("USUARIO_CRIACAO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Operador"), kCountBand),
                     column("CODIGO_CAMARA_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Código"), kCountBand),
                     column("DESCRICAO_CAMARA_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Câmara"), kCountBand),
                     column("CODIGO_ENDERECO_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Código"), kCountBand),
                     column("DESCRICAO_ENDERECO_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Endereço"), kCountBand),
                     markColumn(QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Contagem"), kMarkBand)}
                    + splitColumns());
    using Kind = framework::GridSummary::Kind;
    // Pallets are counted once each, as one pallet can fill several lines: lines with pallets 7, 7
    // and 9 give 2.
    QList<framework::GridSummary> sums = {{QStringLiteral("ID_PALLET_ESTOQUE"), Kind::DistinctCount, QStringLiteral(",0"), {}}};
    // Volumes are totalled as whole numbers, while the kilos below keep three decimals, so 1234.5
    // kg ends in .500 rather than being rounded. A new quantity column has to be added to the loop
    // of its unit to get a total.
    for (const char *units : {"VOLUME_ESTOQUE", "VOLUME_CONTAGEM", "FALTA_VOLUME", "FORA_VOLUME", "SEM_ESTOQUE_VOLUME"})
        sums.append({QLatin1String(units), Kind::Sum, QStringLiteral(",0"), {}});
    for (const char *kg : {"PESO_ESTOQUE", "PESO_CONTAGEM", "FALTA_PESO", "FORA_PESO", "SEM_ESTOQUE_PESO"})
        sums.append({QLatin1String(kg), Kind::Sum, QStringLiteral(",0.000"), {}});
    grid.setFooterSummaries(sums);
    // Groups use the same list as the footer, so a column totalled below the grid is totalled in
    // each group as well.
    grid.setGroupSummaries(sums);
    // The grid itself is not for editing; marks are stored through the statements that
    // ProductClosingService builds.
    grid.setReadOnly(true);
}

void setUpPalletView(framework::DataGrid &grid)
{
    // These columns name no band, unlike those of the product view and of the label level. The
    // last two have no caption, as they carry the stock address and chamber identifiers rather
    // than something to read.
    QList<framework::GridColumn> columns = {column("ID_PALLET_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Pallet")),
                                            column("CODIGO_PRODUTO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Código")),
                                            column("DESCRICAO_PRODUTO", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Produto")),
                                            column("CODIGO_ENDERECO_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Código")),
                                            column("DESCRICAO_ENDERECO_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Endereço")),
                                            column("DIFERENCA", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Divergente")),
                                            markColumn(QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Atualizar Conforme Contagem")),
                                            column("ID_END_ALMOXARIFADO_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "")),
                                            column("ID_CAMARA_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", ""))};
    // Positions count from 0, so 7 and 8 are the address and chamber identifiers at the end of the
    // list. A column inserted before them shifts these numbers, and the wrong columns would be
    // hidden.
    columns[7].visible = false;
    columns[8].visible = false;
    grid.setColumns(columns);
    grid.setReadOnly(true);
}

void setUpLabelLevel(framework::DataGrid &palletView, db::Query &labels)
{
    // Chamber, pallet, address and product together identify a pallet line. Fewer keys would mix
    // labels of different lines, for instance those of one product lying on two pallets.
    const QStringList keys = {QStringLiteral("ID_CAMARA_ESTOQUE"), QStringLiteral("ID_PALLET_ESTOQUE"),
                              QStringLiteral("ID_END_ALMOXARIFADO_ESTOQUE"), QStringLiteral("SEQUENCIAL_PRODUTO")};
    // The same list is passed for both sides, so the pallet lines and the label query must both
    // supply these four fields under the same names. SEQUENCIAL_PRODUTO is a key without being a
    // column of the pallet view, so removing it from the query as unused would break the link.
    palletView.setDetailLevel(&labels, keys, keys,
                              {column("NUMERO_CAIXA_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Etiqueta"), kStockBand),
                               column("DATA_PRODUCAO_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Produção"), kStockBand),
                               column("DATA_VALIDADE_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Validade"), kStockBand),
                               column("PESO_ESTOQUE", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Peso"), kStockBand),
                               column("NUMERO_CAIXA_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Etiqueta"), kCountBand),
                               column("DATA_PRODUCAO_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Produção"), kCountBand),
                               column("DATA_VALIDADE_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Data Validade"), kCountBand),
                               column("PESO_CONTAGEM", QT_TRANSLATE_NOOP("inventory::TF_FechamentoInventarioProduto", "Peso"), kCountBand)},
                              sideBands());
}

void showCountedColumns(framework::DataGrid &grid, bool shown)
{
    // Works by field name, so the order of the columns in the grid does not matter. The
    // counterpart in the rules is Layout::countedColumns.
    for (const char *field : kCountedColumns)
        grid.setColumnVisible(QLatin1String(field), shown);
}

void showDateColumns(framework::DataGrid &grid, bool shown)
{
    // Independent of showCountedColumns, as the two lists share no field; the calls can come in
    // either order.
    for (const char *field : kDateColumns)
        grid.setColumnVisible(QLatin1String(field), shown);
}

void offerSplitColumns(framework::DataGrid &grid, bool offered)
{
    for (const SplitColumn &split : kSplitColumns) {
        // Offering only makes the columns available in the chooser and leaves their visibility as
        // it is.
        grid.setColumnChoosable(QLatin1String(split.field), offered);
        // Withdrawing also hides them, since a column left visible could no longer be removed
        // through the chooser. Offering them again does not bring back the ones that were shown
        // before.
        if (!offered)
            grid.setColumnVisible(QLatin1String(split.field), false);
    }
}

bool splitShown(const framework::DataGrid &grid)
{
    // One visible split column is enough: with only the Falta (kg) column shown the answer is
    // true, and with all seven hidden it is false. The state is read from the grid each time, so
    // the user's own choices count without being tracked here.
    return std::any_of(std::begin(kSplitColumns), std::end(kSplitColumns),
                       [&](const SplitColumn &split) { return grid.isColumnVisible(QLatin1String(split.field)); });
}

} // namespace inventory::closing_views
