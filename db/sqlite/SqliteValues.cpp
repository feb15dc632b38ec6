/*
 * Carries values across the border between SQLite and SQL functions written in C++:
 * fromSqliteValue turns an argument into a QVariant and setSqliteResult hands the answer back.
 * Both choose by the value's actual type and pass reals through toOracleNumber, so numbers are
 * treated alike in both directions.
 */
#include "SqliteValues.h"

#include "../OracleNumber.h"
#include "../Types.h"

#include <sqlite3.h>

namespace db {

QVariant fromSqliteValue(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return toOracleNumber(sqlite3_value_double(value));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    }
}

void setSqliteResult(sqlite3_context *context, const QVariant &value)
{
    if (isNull(value)) {
        sqlite3_result_null(context);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(context, toOracleNumber(value.toDouble()));
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    // SQLite has no boolean class, so true is returned as 1 and false as 0.
    case QMetaType::Bool:
        sqlite3_result_int64(context, value.toLongLong());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        // A plain date is given midnight first, so it takes the same stored form as a QDateTime.
        const QString text = value.typeId() == QMetaType::QDateTime ? toStoredDateTime(value.toDateTime())
                             : value.typeId() == QMetaType::QDate
                                 ? toStoredDateTime(QDateTime(value.toDate(), QTime(0, 0)))
                                 : value.toString();
        // A value whose type has no text form also ends here, since toString then gives an empty
        // string.
        if (text.isEmpty()) {
            sqlite3_result_null(context);
            return;
        }
        const QByteArray utf8 = text.toUtf8();
        // SQLite copies the text during the call, as utf8 is destroyed at the end of this block.
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace db
