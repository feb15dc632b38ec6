#pragma once

#include "ComparisonSearchDialog.h"
#include "db/UpdateSql.h"

#include <optional>

class QCheckBox;

namespace framework {

class ActiveRowDelegate;

// What the caller of TF_PesquisaGlobal5Report sets before Open; reset after each use.
struct TParametrosPesquisa {
    QString Sql;
    // 1-based number, among the data columns, of the column returned.
    int ResultField = 1;
    // 1-based positions of the preselected search column and comparison.
    int DefaultField = 2;
    int DefaultOperator = 3;
    // Column holding 1 for active and 0 for inactive rows; empty for none.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    // Several rows may be chosen; the statement then starts with the selection column SEL (0 or 1).
    bool utilizaMultiplasSelecao = false;
};

// Search dialog variant 5Report: as variant 5, with an optional filter on active and inactive rows and an
// optional multiple selection; returns the chosen rows' values as text.
// Only the library's load creates it, as the host's contract asks; no window calls it.
class TF_PesquisaGlobal5Report : public ComparisonSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // One line per chosen row: the value of the result column as text; none when the user cancels or an
    // error occurs.
    std::optional<QStringList> Open();

    void SelecionarTodos() { setSelection([](bool) { return true; }); }
    void DesmarcarTodos() { setSelection([](bool) { return false; }); }
    void InverterSelecao() { setSelection([](bool selected) { return !selected; }); }

protected:
    void FormShow() override;
    bool prepareSearch() override;
    void completeStatement(db::SqlLines &sql) override;
    void searched() override { confirmSingleRow(); }
    void rowDoubleClicked() override;
    void retranslate() override;

private:
    void buildPanels();
    void LimpaParametros() { parametrosPesquisa = TParametrosPesquisa(); }
    void MontaConsulta();
    void showColumns();
    void offerSearchColumns();
    QStringList chosenValues();
    void setSelection(const std::function<bool(bool)> &selected);
    void markRow(bool selected);
    bool filtersActive() const;

    db::UpdateSql UPD_Query;
    ActiveRowDelegate *rowColours_ = nullptr;
    QWidget *pnlAtivo_ = nullptr;
    QCheckBox *chkAtivos_ = nullptr;
    QCheckBox *chkInativos_ = nullptr;
    QWidget *pnlMultiplasSelecao_ = nullptr;
    QToolButton *selecionarTodos_ = nullptr;
    QToolButton *desmarcarTodos_ = nullptr;
    QToolButton *inverterSelecao_ = nullptr;
    QString activeField_;
};

} // namespace framework
