/*
 * Adds a close button, an Esc action and the Enter convention to the toolbar window, with every
 * way out leading through the button's click.
 */
#include "SingleWindow.h"

#include "KeyConventions.h"
#include "framework/ui/ErrorGuard.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace framework {

TF_Single_Form5::TF_Single_Form5(QWidget *parent)
    : TF_Global_Form5(parent)
    , B_Sair_(strip().addButton(QStringLiteral("B_Sair")))
    , PopupMenu3_(new QMenu(this))
    , Sair1_(PopupMenu3_->addAction(QString()))
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    PopupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1_->setObjectName(QStringLiteral("Sair1"));
    Sair1_->setShortcut(QKeySequence(Qt::Key_Escape));
    // A shortcut works only for an action that belongs to a widget, so the window takes it besides
    // the menu.
    addAction(Sair1_);
    setPopupMenu(PopupMenu3_);
    new EnterKeyPreview(*this);
    connect(B_Sair_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_SairClick(); }); });
    connect(Sair1_, &QAction::triggered, this, [this] { Sair1Click(); });
    // Named with its class because a derived override cannot run during construction.
    TF_Single_Form5::retranslate();
}

void TF_Single_Form5::B_SairClick() { close(); }

// QAbstractButton::click does nothing on a disabled button, so disabling it blocks Esc too.
void TF_Single_Form5::Sair1Click() { B_Sair_->click(); }

void TF_Single_Form5::retranslate()
{
    TF_Global_Form5::retranslate();
    B_Sair_->setText(tr("&Sair"));
    B_Sair_->setToolTip(tr("Fechar a tela"));
    Sair1_->setText(tr("&Sair"));
}

} // namespace framework
