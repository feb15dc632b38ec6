#pragma once

#include "framework/forms/SingleWindow.h"


namespace framework {

class DataGrid;

// TF_Consult_Form5: a query window: "&Localizar", "&Detalhes", "&Imprime" and a hidden "&Gráfico" after
// "&Sair", and ordering by a click on a grid column title. No window of the library takes it as its base yet:
// it stays because the host's contract names it, for the query windows still to come.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);

    QToolButton *B_Localiza() const { return B_Localiza_; }
    QToolButton *b_detalhe() const { return b_detalhe_; }
    QToolButton *b_imprime() const { return b_imprime_; }
    QToolButton *b_grafico() const { return b_grafico_; }

    // Takes the focus from the control being edited, so that it hands its text to its field before a
    // derived handler requeries.
    virtual void B_LocalizaClick();
    // Orders the grid's query by the field of the clicked column.
    void CliqueTitulo(DataGrid &grid, const QString &fieldName);
    // Binds the title clicks of a grid to CliqueTitulo.
    void bindTitleClick(DataGrid &grid);

protected:
    void retranslate() override;

private:
    QToolButton *B_Localiza_;
    QToolButton *b_detalhe_;
    QToolButton *b_imprime_;
    QToolButton *b_grafico_;
};

} // namespace framework
