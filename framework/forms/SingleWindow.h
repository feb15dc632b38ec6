#pragma once

#include "ToolbarWindow.h"

class QAction;
class QMenu;
class QToolButton;

namespace framework {

class EnterKeyPreview;

// TF_Single_Form5: a framework window with "&Sair", Esc closing through "&Sair", and Enter moving to the next
// control.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair() const { return B_Sair_; }
    QMenu *PopupMenu3() const { return PopupMenu3_; }
    QAction *Sair1() const { return Sair1_; }

    // Closes the window.
    virtual void B_SairClick();
    // Clicks "&Sair", so that Esc runs whatever "&Sair" does.
    void Sair1Click();

protected:
    void retranslate() override;

private:
    QToolButton *B_Sair_;
    QMenu *PopupMenu3_;
    QAction *Sair1_;
};

} // namespace framework
