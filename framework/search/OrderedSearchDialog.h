#pragma once

#include "ComparisonSearchDialog.h"

namespace framework {

// TF_PesquisaGlobal5: search dialog variant 5, the one the inventory windows use: as variant 2, with an
// initial ordering column, the ROWID column kept out of sight, the search command in the toolbar, and a
// search that finds exactly one row confirming the dialog by itself.
class TF_PesquisaGlobal5 : public ComparisonSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    // The value of the 1-based column ResultField of the chosen row, or null when the user cancels.
    // OrderField (may be empty) is the column alias by which the rows are first ordered. A database error
    // of the caller's statement propagates before the dialog shows.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);

protected:
    void FormShow() override;
    void searched() override { confirmSingleRow(); }

private:
    void hideRowIdColumns();
};

} // namespace framework
