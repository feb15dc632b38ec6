#pragma once

#include "framework/forms/SingleWindow.h"

namespace db {
class Query;
}

namespace framework {

class Report;

// TF_Print_Form5: the ancestor of report windows: "&Visualiza" and "&Imprime" run guarded (a second guarded
// command, also one started from inside the first, does nothing), and the export routines every window uses.
class TF_Print_Form5 : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Print_Form5(QWidget *parent = nullptr);

    QToolButton *B_Visualiza() const { return B_Visualiza_; }
    QToolButton *B_Imprime() const { return B_Imprime_; }
    QToolButton *B_Exportar() const { return B_Exportar_; }
    QToolButton *B_Envia() const { return B_Envia_; }
    // True exactly while a guarded command runs.
    bool BotaoClicado() const { return BotaoClicado_; }

    // The derived window's commands; the buttons reach them through the guard.
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}

    // Shows the report in a preview window released afterwards.
    void Preview(QObject *sender, Report &report);
    // The rows of the query to an .xlsx file by the fields' types; offers to open it.
    // The header row takes the caption a column carries in `captions` (by field name), else the field's display name.
    void exportar_excel2(db::Query &Q_Registro, const QString &caminho, const QHash<QString, QString> &captions = {});
    // The rows of the query to an .xlsx file typed by their text, with fitted column widths; asks before
    // overwriting. NumeroTotalColunas leading columns, 0 for all. Errors reach the caller.
    void exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas);
    // The report to a PDF file; asks before overwriting. Errors reach the caller.
    void exportar_pdf(Report &ppRelatorio, const QString &caminho);
    // Shows the export dialog for the query and the report.
    void exportar_relatorio(db::Query *Q_Registro, Report *ppRelatorio, int NumeroTotalColunas);
    // Opens the spreadsheet with the desktop's program for it.
    void AbrePlanilha(const QString &fileName);

protected:
    void retranslate() override;

private:
    void runGuarded(void (TF_Print_Form5::*command)());
    bool mayOverwrite(const QString &path);

    QToolButton *B_Visualiza_;
    QToolButton *B_Imprime_;
    QToolButton *B_Exportar_;
    QToolButton *B_Envia_;
    bool BotaoClicado_ = false;
};

} // namespace framework
