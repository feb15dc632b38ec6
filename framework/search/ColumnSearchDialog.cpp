/*
 * Runs a search dialog over a caller's statement: one call opens the wrapped query, prepares the
 * panel and returns a value from the chosen row.
 */
#include "ColumnSearchDialog.h"

#include <QLineEdit>

namespace framework {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : ComparisonSearchDialog(QStringLiteral("DBGrid1"), {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                              QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                              QStringLiteral(">="), QStringLiteral("<>")},
                             false, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    // The query must be open first, since the panel's column list is read from its fields.
    wrapStatement({QStringLiteral("SELECT * FROM (")}, SQL, QStringLiteral(")"));
    setUpSearchPanel(Style, DefaultField, DefaultOperator);
    return chooseRow(ResultField);
}

void TF_PesquisaGlobal2::FormShow()
{
    ComparisonSearchDialog::FormShow();
    // pgSingle hides the panel, so the word box is then passed over.
    if (Word_Search()->isVisibleTo(this) && Word_Search()->isEnabled())
        Word_Search()->setFocus();
}

} // namespace framework
