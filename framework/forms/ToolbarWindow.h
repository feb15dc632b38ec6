#pragma once

#include "Form.h"
#include "ToolbarStrip.h"

namespace framework {

// TF_Global_Form5: the bare framework window: the toolbar strip on top and a client area below it for the
// derived window's own controls (give clientArea() a layout; the window's own layout holds the strip).
class TF_Global_Form5 : public Form {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    ToolbarStrip &strip() { return strip_; }
    QWidget *clientArea() const { return clientArea_; }

protected:
    void retranslate() override;

private:
    ToolbarStrip strip_;
    QWidget *clientArea_;
};

} // namespace framework
