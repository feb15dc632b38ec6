/*
 * Base behaviour of report windows: a toolbar whose preview and print buttons run virtual
 * commands, plus the export routines those windows share. A click passes through ui::guarded and
 * then runGuarded, which commits the field being edited and holds BotaoClicado_ while the command
 * runs. The export routines do not touch that flag; they write the file under a wait cursor and
 * then report the result. Their error handling differs: exportar_excel2 shows its own message,
 * while exportar_excel and exportar_pdf let exceptions through.
 */
#include "ReportWindow.h"

#include "ExportDialog.h"
#include "PreviewWindow.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/SpreadsheetExport.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "framework/ui/WaitCursor.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QFileInfo>
#include <QScopeGuard>
#include <QToolButton>
#include <QUrl>

namespace framework {

TF_Print_Form5::TF_Print_Form5(QWidget *parent)
    : TF_Single_Form5(parent)
    , B_Visualiza_(strip().addButton(QStringLiteral("B_Visualiza")))
    , B_Imprime_(strip().addButton(QStringLiteral("B_Imprime")))
    , B_Exportar_(strip().addButton(QStringLiteral("B_Exportar")))
    , B_Envia_(strip().addButton(QStringLiteral("B_Envia")))
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    auto *row = qobject_cast<QBoxLayout *>(strip().toolBar()->layout());
    // Inserting at the exit button's index pushes that button behind the four. With it at 0 and
    // the others after it, they take 0 to 3 and it ends at 4. The increment keeps them in the
    // order listed.
    int position = row->indexOf(B_Sair());
    for (QToolButton *button : {B_Visualiza_, B_Imprime_, B_Exportar_, B_Envia_})
        row->insertWidget(position++, button);
    strip().addDivider(QStringLiteral("ToolButton1"));
    B_Exportar_->hide();
    B_Envia_->hide();
    // The member pointer names a virtual method, so the call in runGuarded reaches the derived
    // window's override.
    connect(B_Visualiza_, &QToolButton::clicked, this,
            [this] { ui::guarded([this] { runGuarded(&TF_Print_Form5::B_VisualizaClick); }); });
    connect(B_Imprime_, &QToolButton::clicked, this,
            [this] { ui::guarded([this] { runGuarded(&TF_Print_Form5::B_ImprimeClick); }); });
    TF_Print_Form5::retranslate();
}

void TF_Print_Form5::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Relatorio"));
    B_Visualiza_->setText(tr("&Visualiza"));
    B_Visualiza_->setToolTip(tr("Exibir o relatório em vídeo"));
    B_Imprime_->setText(tr("&Imprime"));
    B_Imprime_->setToolTip(tr("Imprimir o relatório"));
    B_Exportar_->setText(tr("E&xportar"));
    B_Exportar_->setToolTip(tr("Exportar"));
    B_Envia_->setText(tr("&Envia"));
    B_Envia_->setToolTip(tr("Enviar E-mail"));
    B_Sair()->setToolTip(tr("Fechar a janela"));
}

void TF_Print_Form5::runGuarded(void (TF_Print_Form5::*command)())
{
    // The field being edited hands its value over before the command reads it.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // Refuses a command started while another runs, for instance from an event loop the first one
    // opened.
    if (BotaoClicado_)
        return;
    BotaoClicado_ = true;
    // Resets the flag even when the command throws; otherwise both buttons would stay dead for the
    // life of the window. It is created after the early return, so a refused call cannot clear the
    // flag of the command still running.
    const auto release = qScopeGuard([this] { BotaoClicado_ = false; });
    (this->*command)();
}

void TF_Print_Form5::Preview(QObject *, Report &report)
{
    TF_Preview preview(this);
    preview.Execute(report);
}

bool TF_Print_Form5::mayOverwrite(const QString &path)
{
    return !QFileInfo::exists(path)
           || ui::confirm(tr("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"), {},
                          QMessageBox::Warning);
}

// Asks nothing about an existing file, unlike the other two exports, so a caller that cares has to
// ask first.
void TF_Print_Form5::exportar_excel2(db::Query &Q_Registro, const QString &caminho,
                                     const QHash<QString, QString> &captions)
{
    // The try block also bounds the wait cursor, which is destroyed before either the error
    // message or the final question appears.
    try {
        WaitCursor wait;
        SpreadsheetOptions options;
        options.captions = captions;
        exportQueryToXlsx(Q_Registro, caminho, options);
    } catch (const std::exception &) {
        ui::showInformation(
            tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
        return;
    }
    if (ui::confirm(tr("Exportação concluída! \r\nDeseja visualizar a planilha?"), tr(".:: Processo Concluído ::.")))
        AbrePlanilha(caminho);
}

void TF_Print_Form5::exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas)
{
    if (!mayOverwrite(caminho))
        return;
    {
        // The inner block ends the wait cursor before the message box opens.
        WaitCursor wait;
        exportQueryToXlsx(Q_Registro, caminho, {CellTyping::ByText, NumeroTotalColunas});
    }
    ui::showInformation(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_pdf(Report &ppRelatorio, const QString &caminho)
{
    if (!mayOverwrite(caminho))
        return;
    {
        WaitCursor wait;
        exportReportToPdf(ppRelatorio, caminho);
    }
    ui::showInformation(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_relatorio(db::Query *Q_Registro, Report *ppRelatorio, int NumeroTotalColunas)
{
    TF_RelatorioExportar dialog(this);
    dialog.Q_Registro = Q_Registro;
    dialog.ppRelatorio = ppRelatorio;
    dialog.NumeroTotalColunas = NumeroTotalColunas;
    ui::MessageService::instance().runModal(dialog);
}

void TF_Print_Form5::AbrePlanilha(const QString &fileName)
{
    // The path is made absolute because a relative one means nothing to another program: "a.xlsx"
    // with /tmp as current folder is opened as /tmp/a.xlsx. A true result says the request was
    // handed over, not that the program opened the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath())))
        ui::showWarning(tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes "
                           "softwares estão instalado!"),
                        tr(".:: Advertência ::."));
}

} // namespace framework
