/*
 * Runs a search dialog over the caller's statement, wrapped as a subquery so that an ordering can
 * be put outside it. Open prepares statement, search panel and tag, then chooseRow delivers the
 * value; FormShow reads the tag to place the focus.
 */
#include "OrderedSearchDialog.h"

#include "OrderByClause.h"

#include <QComboBox>
#include <QTableView>

namespace framework {

namespace {
const QString kRowId = QStringLiteral("ROWID");
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : ComparisonSearchDialog(QStringLiteral("DBGrid1"), {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                              QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                              QStringLiteral(">="), QStringLiteral("<>")},
                             true, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    // Hooked to the open event because each reopening of the query can bring the column back into
    // view.
    query().events().afterOpen = [this](db::Query &) { hideRowIdColumns(); };
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    QStringList ordering;
    // The name is quoted and therefore case-sensitive, so it must be spelled as the subquery
    // exposes it.
    if (!OrderField.trimmed().isEmpty())
        ordering << QStringLiteral("ORDER BY ") + quotedFieldName(OrderField.trimmed());
    wrapStatement({QStringLiteral("SELECT * FROM (")}, SQL, QStringLiteral(")"), ordering);
    setUpSearchPanel(Style, DefaultField, DefaultOperator);
    if (Style == pgWordSearch) {
        // MatchFixedString ignores case, so the entry is found in any spelling; -1 means the
        // statement has no such column.
        const int rowId = ComboBox1()->findText(kRowId, Qt::MatchFixedString);
        if (rowId >= 0)
            ComboBox1()->removeItem(rowId);
    }
    // Set before chooseRow, since FormShow needs it: 1 puts the focus in the search field, 0 in
    // the grid.
    setProperty("tag", Style == pgWordSearch ? 1 : 0);
    return chooseRow(ResultField);
}

void TF_PesquisaGlobal5::hideRowIdColumns()
{
    for (int column = 0; column < query().fieldCount(); ++column) {
        if (query().field(column).name().toUpper() == kRowId)
            grid()->setColumnHidden(column, true);
    }
}

void TF_PesquisaGlobal5::FormShow()
{
    ComparisonSearchDialog::FormShow();
    if (property("tag").toInt() == 1)
        focusSearchField();
    else
        grid()->setFocus();
}

} // namespace framework
