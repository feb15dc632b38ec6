/*
 * Lays out a base window as a toolbar strip above a client area that takes the remaining height,
 * without margins or gaps.
 */
#include "GlobalForm5.h"

#include <QFrame>
#include <QVBoxLayout>

namespace framework {

TF_Global_Form5::TF_Global_Form5(QWidget *parent)
    : Form(parent)
    , strip_(this)
    , clientArea_(new QWidget(this))
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(398, 210);
    strip_.addSeparator(QStringLiteral("Panel_Separator_1"), 1);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip_.panel());
    layout->addWidget(clientArea_, 1);
    // No override of a derived window runs during this constructor, so such a window has to set
    // its own texts.
    TF_Global_Form5::retranslate();
}

void TF_Global_Form5::retranslate() { setWindowTitle(tr("<Inserir um Título>")); }

} // namespace framework
