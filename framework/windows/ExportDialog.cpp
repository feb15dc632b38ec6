/*
 * Saves a report as a PDF file or its query as a workbook, at a path the user types or picks.
 * B_LocalizaClick() does the saving: it checks the path, reads the format from the combo box and
 * hands the work to a print window that is kept hidden and serves as the exporter. The PDF needs
 * ppRelatorio and the workbook needs Q_Registro; when the chosen format's source is null, nothing
 * is written.
 */
#include "ExportDialog.h"

#include "ReportWindow.h"
#include "SavePath.h"
#include "framework/report/Report.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace framework {

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *parent)
    : TF_Consult_Form5(parent)
    , F_Print_Form5_(new TF_Print_Form5(this))
    , pathLabel_(new QLabel(clientArea()))
    , caminho_(new QLineEdit(clientArea()))
    , b_arquivo_(new QToolButton(clientArea()))
    , formatLabel_(new QLabel(clientArea()))
    , cxComboFormaExportar_(new QComboBox(clientArea()))
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    resize(489, 168);
    F_Print_Form5_->hide();
    caminho_->setObjectName(QStringLiteral("caminho"));
    b_arquivo_->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo_->setText(QStringLiteral("..."));
    cxComboFormaExportar_->setObjectName(QStringLiteral("cxComboFormaExportar"));
    // The entries are not translated because B_LocalizaClick() compares the text with "PDF", and
    // Excel stands first because FormShow() selects index 0 each time the window shows.
    cxComboFormaExportar_->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    b_detalhe()->hide();
    b_imprime()->hide();
    auto *layout = new QGridLayout(clientArea());
    layout->addWidget(pathLabel_, 0, 0);
    layout->addWidget(caminho_, 0, 1);
    layout->addWidget(b_arquivo_, 0, 2);
    layout->addWidget(formatLabel_, 1, 0);
    layout->addWidget(cxComboFormaExportar_, 1, 1);
    connect(b_arquivo_, &QToolButton::clicked, this, [this] { ui::guarded([this] { b_arquivoClick(); }); });
    TF_RelatorioExportar::retranslate();
}

void TF_RelatorioExportar::retranslate()
{
    TF_Consult_Form5::retranslate();
    setWindowTitle(tr("Exportar"));
    pathLabel_->setText(tr("Caminho"));
    formatLabel_->setText(tr("Formato"));
    B_Localiza()->setText(tr("&Salvar"));
    B_Localiza()->setToolTip(tr("Salvar"));
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    cxComboFormaExportar_->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick()
{
    QString chosen = ui::MessageService::instance().chooseSaveFile(this, tr("Exportar"), caminho_->text(),
                                                                  tr("Planilha (*.xlsx);;Todos (*)"));
    if (chosen.isEmpty())
        return;
    // Only a name without a suffix gets one here: report becomes report.xlsx, while report.csv
    // goes into the edit as chosen. A cancelled dialog has already returned and left the old path
    // in place.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen = withExtension(chosen, QStringLiteral("xlsx"));
    caminho_->setText(chosen);
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    const QString path = caminho_->text();
    if (path.isEmpty()) {
        ui::showInformation(tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho_->setFocus();
        return;
    }
    if (cxComboFormaExportar_->currentText() == QLatin1String("PDF")) {
        if (ppRelatorio)
            F_Print_Form5_->exportar_pdf(*ppRelatorio, withExtension(path, QStringLiteral("pdf")));
    } else if (Q_Registro) {
        // The extension is applied again for the chosen format, since the path may have been typed
        // by hand. The captions come from the report when there is one; without it an empty table
        // is passed.
        F_Print_Form5_->exportar_excel2(*Q_Registro, withExtension(path, QStringLiteral("xlsx")),
                                        ppRelatorio ? ppRelatorio->columnCaptions : QHash<QString, QString>());
    }
}

} // namespace framework
