#pragma once

#include <QString>
#include <QStringList>

namespace db::dialect {

// What the host's database names beyond SQL, given by the host when it opens a connection: the schemas whose
// "SCHEMA.NAME" tables are stored as the table "schema.name", the function "SET ROLE" calls, and the tables
// private to each session ("schema.name"), which a server keeps among the session's temporary tables.
struct HostNames {
    QStringList schemas;
    QString roleFunction;
    QStringList sessionTables;

    bool isSchema(const QString &word) const { return schemas.contains(word, Qt::CaseInsensitive); }
    bool isSessionTable(const QString &dottedName) const
    {
        return sessionTables.contains(dottedName, Qt::CaseInsensitive);
    }
};

} // namespace db::dialect
