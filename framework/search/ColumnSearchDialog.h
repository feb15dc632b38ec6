#pragma once

#include "ComparisonSearchDialog.h"

namespace framework {

// TF_PesquisaGlobal2: search dialog variant 2: the caller's statement wrapped as an inline view, searched by
// column, comparison and case mode with the search button on the panel. Only the library's load creates it,
// as the host's contract asks; no window calls it.
class TF_PesquisaGlobal2 : public ComparisonSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    // The value of the 1-based column ResultField of the chosen row, or null when the user cancels. A
    // database error of the caller's statement propagates before the dialog shows.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

protected:
    void FormShow() override;
};

} // namespace framework
