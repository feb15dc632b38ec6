#pragma once

#include <QString>
#include <QStringList>

namespace db::dialect {

// What the host's database names beyond SQL, given by the host when it opens a connection: the schemas whose
// "SCHEMA.NAME" tables are stored as the table "schema.name", and the function "SET ROLE" calls.
struct HostNames {
    QStringList schemas;
    QString roleFunction;

    bool isSchema(const QString &word) const { return schemas.contains(word, Qt::CaseInsensitive); }
};

} // namespace db::dialect
