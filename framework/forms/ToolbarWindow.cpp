/*
 * Sets up the common window frame, with the toolbar strip stacked over an empty client area.
 */
#include "ToolbarWindow.h"

#include <QFrame>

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
    stackOverClientArea(this, strip_.panel(), clientArea_);
    // Runs this class's own texts; derived constructors set theirs afterwards.
    TF_Global_Form5::retranslate();
}

void TF_Global_Form5::retranslate() { setWindowTitle(tr("<Inserir um Título>")); }

} // namespace framework
