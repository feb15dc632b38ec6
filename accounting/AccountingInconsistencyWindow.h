#pragma once

#include "framework/forms/SingleWindow.h"
#include "framework/report/Report.h"

class QLabel;
class QTableView;
class QToolButton;

namespace db {
class DatasetModel;
class Query;
}

namespace accounting {

// Lists the accounting inconsistencies that the host's online accounting recorded during the last failed
// operation, and prints them. Opened only by the error window.
class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query &Q_Inconsistencia() { return *query_; }
    void reopen();
    void B_ImprimeClick();
    // The printed report: header with company and period, one row per inconsistency with the full text.
    framework::Report &Relatorio() { return Relatorio_; }

    // Creates the window, reopens its list and shows it modally only when the list has rows.
    static void showWhenNotEmpty();

protected:
    void retranslate() override;

private:
    void FormCreate();
    void updateFooter();
    void RelatorioBeforePrint();

    db::Query *query_ = nullptr;
    db::DatasetModel *model_ = nullptr;
    QTableView *grid_ = nullptr;
    QLabel *footer_ = nullptr;
    QToolButton *printButton_ = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;
    framework::Report Relatorio_;
};

} // namespace accounting
