#pragma once

#include "QueryWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace db {
class Query;
}

namespace framework {

class Report;
class TF_Print_Form5;

// TF_RelatorioExportar: the export dialog: a path, a format ("Excel" for the query, "PDF" for the report) and
// "&Salvar", which writes the file and leaves the dialog open for another.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT

public:
    explicit TF_RelatorioExportar(QWidget *parent = nullptr);

    db::Query *Q_Registro = nullptr;
    Report *ppRelatorio = nullptr;
    // Carried for the caller; the dialog does not use it.
    int NumeroTotalColunas = 0;

    QLineEdit &caminho() const { return *caminho_; }
    QComboBox &cxComboFormaExportar() const { return *cxComboFormaExportar_; }
    QToolButton *b_arquivo() const { return b_arquivo_; }
    TF_Print_Form5 &F_Print_Form5() const { return *F_Print_Form5_; }

    // "&Salvar".
    void B_LocalizaClick() override;
    void b_arquivoClick();

protected:
    void FormShow() override;
    void retranslate() override;

private:
    TF_Print_Form5 *F_Print_Form5_;
    QLabel *pathLabel_;
    QLineEdit *caminho_;
    QToolButton *b_arquivo_;
    QLabel *formatLabel_;
    QComboBox *cxComboFormaExportar_;
};

} // namespace framework
