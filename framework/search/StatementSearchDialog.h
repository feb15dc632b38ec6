#pragma once

#include "SearchDialog.h"

#include <QVariantList>

class QPushButton;
class QLabel;
class QRadioButton;

namespace framework {

// TF_PesquisaGlobal: search dialog variant 1: the caller writes the statement into query(), with the
// parameter WordSearch that receives the typed text as an upper-case LIKE pattern; the typed text is bound,
// never written into the statement. A title click orders by the clicked column, alternating the direction.
// Only the library's load creates it, as the host's contract asks; no window calls it.
class TF_PesquisaGlobal : public SearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    // 1-based number of the column whose value Open returns.
    int ResultField = 1;
    // Shows the search panel.
    bool WordSearch = false;

    // The value of column ResultField of the chosen row, or null when the user cancels.
    QVariant Open();
    // After an OK, the value of the 1-based column of the chosen row.
    QVariant GetResults(int column) const { return Results.value(column - 1); }

    // Orders the rows by the field; a statement the database refuses shows "Erro no filtro!", gets
    // its previous text back and the action ends silently.
    void OrdenaPorTitulo(const QString &fieldName);

protected:
    void FormShow() override;
    void search() override;
    void titleClicked(const QString &fieldName) override { OrdenaPorTitulo(fieldName); }
    void retranslate() override;

private:
    void buildPanel();
    void bindWordSearch();

    QRadioButton *radioButton1_ = nullptr;
    QRadioButton *radioButton2_ = nullptr;
    QRadioButton *radioButton3_ = nullptr;
    QLabel *modeLabel_ = nullptr;
    QPushButton *pesquisa_ = nullptr;
    QVariantList Results;
};

} // namespace framework
