#pragma once

#include "framework/forms/Form.h"

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

namespace framework {

class NumEdit;
class Report;
class ReportViewer;
class ToolbarStrip;

// TF_Preview: the preview window: the report one page at a time, page navigation, the page field (which also
// scrolls the page from the keyboard), the zoom choices and printing.
class TF_Preview : public Form {
    Q_OBJECT

public:
    explicit TF_Preview(QWidget *parent = nullptr);

    // Shows the report modally; the report stays the caller's.
    void Execute(Report &report);

    ReportViewer &ppViewer1() const { return *ppViewer1_; }
    NumEdit &NumEdit1() const { return *NumEdit1_; }
    QComboBox &AdrockComboBox1() const { return *AdrockComboBox1_; }
    QLabel &L_Status() const { return *L_Status_; }
    bool Executed() const { return Executed_; }
    Report *report() const { return report_; }

    void B_ImprimeClick();
    // Opens the export dialog for the report and its dataset (spreadsheet or PDF file).
    void B_ExportarClick();
    void B_SairClick() { close(); }
    // The keys of the page field; true when the key was one of them.
    bool pageFieldKey(int key, Qt::KeyboardModifiers modifiers);
    // Goes to the page whose number the page field holds.
    void goToTypedPage();
    void AdrockComboBox1Change(int index);

protected:
    void FormShow() override;
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *addButton(const char *name, int width = 87);
    void createToolbar(ToolbarStrip &strip);
    void createPopupMenu();
    void scrollPageUp();
    void scrollPageDown();

    Report *report_ = nullptr;
    ReportViewer *ppViewer1_;
    NumEdit *NumEdit1_ = nullptr;
    QComboBox *AdrockComboBox1_ = nullptr;
    QLabel *L_Status_;
    QLabel *paginationLabel_ = nullptr;
    QLabel *zoomLabel_ = nullptr;
    QToolButton *B_Sair_ = nullptr;
    QToolButton *B_Imprime_ = nullptr;
    QToolButton *B_Exportar_ = nullptr;
    QList<QToolButton *> navigation_;
    QMenu *popup_ = nullptr;
    bool Executed_ = false;
};

} // namespace framework
