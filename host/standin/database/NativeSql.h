#pragma once

#include "db/Connection.h"

#include <QVariantMap>

namespace standin {

// Native SQL of the stand-in (db::Connection::prepareNative) with named parameters (":name"). Dates come back
// as stored text ("yyyy-MM-dd HH:mm:ss") on every store, as the embedded one keeps them.

// Runs a statement and returns the rows it changed.
qint64 execute(db::Connection &connection, const QString &sql, const QVariantMap &parameters = {});
// First column of the first row of a native query with named parameters, or NULL.
QVariant scalar(db::Connection &connection, const QString &sql, const QVariantMap &parameters = {});
// Every row of a native query, each as its columns in order.
QList<QVariantList> rows(db::Connection &connection, const QString &sql, const QVariantMap &parameters = {});

// The server clock as stored date text ("yyyy-MM-dd HH:mm:ss").
QString now();

// Host object arguments: position i of the call, NULL when the caller passed fewer.
QVariant argument(const QVariantList &arguments, int index);
// A numeric argument; NULL and text that is not a number give the fallback.
double numberArgument(const QVariantList &arguments, int index, double fallback = 0);
// An identifier argument that must be present; NULL or not a number raises an ORA-20000 error naming it.
qint64 requiredId(const QVariantList &arguments, int index, const QString &name);

// The first column of every row of a native query, as texts joined by the separator.
QString joined(db::Connection &connection, const QString &sql, const QString &separator = QStringLiteral(","),
               const QVariantMap &parameters = {});

// The first column of every row of a native query, as whole numbers.
QList<qint64> ids(db::Connection &connection, const QString &sql, const QVariantMap &parameters = {});

// A date argument as stored date text; a NULL argument gives empty text.
QString dateArgument(const QVariantList &arguments, int index);

} // namespace standin
