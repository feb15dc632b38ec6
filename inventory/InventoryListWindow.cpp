/*
 * Sets up the resizable inventory list dialog and titles it through one routine, run at
 * construction and again whenever Qt reports a language change.
 */
#include "InventoryListWindow.h"

#include <QEvent>

namespace inventory {

TF_Inventario::TF_Inventario(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Inventario"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(900, 560);
    retranslate();
}

void TF_Inventario::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_Inventario::retranslate() { setWindowTitle(tr("Inventário")); }

} // namespace inventory
