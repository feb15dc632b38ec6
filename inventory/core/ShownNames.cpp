/*
 * Translates stored Portuguese names for display, using the stored text itself as the catalogue
 * key.
 */
#include "ShownNames.h"

#include <QCoreApplication>

namespace inventory {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries, or the lookup finds none of them.
constexpr const char *kContext = "inventory::ShownNames";

// Marked for the catalogues; shownName looks them up by the stored text.
[[maybe_unused]] const char *const kStoredNames[] = {
    QT_TRANSLATE_NOOP("inventory::ShownNames", "Pendente"),
    QT_TRANSLATE_NOOP("inventory::ShownNames", "Iniciado"),
    QT_TRANSLATE_NOOP("inventory::ShownNames", "Finalizado"),
    QT_TRANSLATE_NOOP("inventory::ShownNames", "CONTAGEM"),
    QT_TRANSLATE_NOOP("inventory::ShownNames", "RETORNO ETIQUETA"),
    QT_TRANSLATE_NOOP("inventory::ShownNames", "BAIXA ETIQUETA"),
    QT_TRANSLATE_NOOP("inventory::ShownNames", "CORREÇÃO DE PALLET"),
};

} // namespace

QString shownName(const QString &stored)
{
    // A text without a translation comes back unchanged.
    return QCoreApplication::translate(kContext, stored.toUtf8().constData());
}

} // namespace inventory
