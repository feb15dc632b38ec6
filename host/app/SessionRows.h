#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace db {
class Connection;
}

namespace korvahost {

// Writes the host's connection parameters into korva.korva_session, one "*BDE*" row per parameter, in the
// order given; the plug-in reads and deletes them in DBSync.
void writeSessionRows(db::Connection &connection, const QList<QPair<QString, QString>> &parameters);

} // namespace korvahost
