#pragma once

#include "Report.h"

#include <QCoreApplication>

namespace framework {

// TF_Relatorio_Default5: the framework's standard page frame: the company logo and the title in the page
// header, the product caption, "Emissão:" with the print date and time and "Página:" with the page number in
// the footer; A4 portrait with 10 mm margins. The logo is read once, when the report is first prepared.
class TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(framework::TF_Relatorio_Default5)

public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5() = default;
    TF_Relatorio_Default5(const TF_Relatorio_Default5 &) = delete;
    TF_Relatorio_Default5 &operator=(const TF_Relatorio_Default5 &) = delete;

    Report &report() { return report_; }
    ReportItem &item(const QString &name) { return *report_.item(name); }
    void setTitle(const QString &title);

    // The caption printed at the left of every footer.
    static QString productCaption();

protected:
    // Loads the company logo into QRImage1 when it is shown and not loaded yet.
    void loadLogo();

    Report report_;

private:
    bool logoLoaded_ = false;
};

} // namespace framework
