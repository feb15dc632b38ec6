/*
 * Looks the message-box captions up at each call, not at start-up, so they follow the translator
 * installed at that moment; all share the context inventory::Captions.
 */
#include "Captions.h"

#include <QCoreApplication>

namespace inventory {

QString captionInformation() { return QCoreApplication::translate("inventory::Captions", ".:: Informação ::."); }
QString captionWarning() { return QCoreApplication::translate("inventory::Captions", ".:: Advertência ::."); }
QString captionConfirmation() { return QCoreApplication::translate("inventory::Captions", ".:: Confirmação ::."); }
QString captionError() { return QCoreApplication::translate("inventory::Captions", ".:: Erro ::."); }

} // namespace inventory
