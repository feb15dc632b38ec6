/*
 * Supplies the oracle_ functions that translated SQL calls on SQLite. SQLite enters through
 * dispatch, which finds the implementation and its Connection in the user data, runs it on a Call
 * and turns exceptions into SQL errors. Implementations read their arguments as text, number or
 * date, and mostly answer through the result helpers, which write empty text as NULL. Dates travel
 * as text in the stored form, so a function learns only at run time whether it was given a date, a
 * number or other text.
 */
#include "OracleFunctions.h"

#include "../Connection.h"
#include "../DbError.h"
#include "../OracleNumber.h"
#include "../Types.h"
#include "OracleFormats.h"

#include <cmath>
#include <QRegularExpression>
#include <optional>
#include <sqlite3.h>

namespace db::dialect {

namespace {

// One running function call. The context and the arguments belong to SQLite and are valid only
// until the callback returns, so a Call must not be kept.
struct Call {
    sqlite3_context *context;
    int argc;
    sqlite3_value **argv;
    Connection &connection;

    sqlite3_value *arg(int index) const { return argv[index]; }
    // Tells the short form of a function from the long one; arg() itself checks no bounds.
    bool has(int index) const { return index < argc; }
};

using Implementation = void (*)(const Call &);

// The user data of one registered function. SQLite owns it and deletes it through the callback
// given at registration; the Connection is only pointed to.
struct Entry {
    Implementation implementation;
    Connection *connection;
};

// Oracle has no empty text: '' is NULL.
bool isNull(sqlite3_value *value)
{
    const int type = sqlite3_value_type(value);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(value) == 0);
}

// Goes by the storage type, not the content: the text '12' is not numeric here.
bool isNumeric(sqlite3_value *value)
{
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// The value as Oracle turns it into text.
QString textOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return {};
    // Read as a 64-bit integer rather than a double, which would lose digits above 2^53.
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return oracleNumberText(sqlite3_value_double(value));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    }
}

// Gives nullopt both for NULL and for text that is no number; requiredNumber turns either into
// ORA-01722. A function that should answer NULL for NULL must therefore test for it first.
std::optional<double> numberOf(sqlite3_value *value)
{
    if (isNumeric(value))
        return toOracleNumber(sqlite3_value_double(value));
    if (isNull(value))
        return std::nullopt;
    return parseNumber(textOf(value));
}

double requiredNumber(sqlite3_value *value)
{
    const std::optional<double> number = numberOf(value);
    if (!number)
        throw DbError(QStringLiteral("ORA-01722: invalid number"));
    return *number;
}

// Only text in the stored date form counts as a date. The nullopt for everything else is what lets
// TO_CHAR, TRUNC and the date arithmetic choose between dates and numbers.
std::optional<QDateTime> dateOf(sqlite3_value *value)
{
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return std::nullopt;
    const QDateTime date = fromStoredDateTime(textOf(value));
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

void resultText(const Call &call, const QString &text)
{
    // Keeps Oracle's rule for results too: empty text leaves as NULL, so callers need no test of
    // their own.
    if (text.isEmpty()) {
        sqlite3_result_null(call.context);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the buffer is gone
    // when this function returns.
    sqlite3_result_text(call.context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultNumber(const Call &call, double value)
{
    // Whole values go back as integers, so 3.0 is stored and shown as 3. The bound stays below
    // 2^63, about 9.22e18, beyond which the cast to a 64-bit integer would be undefined.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e18)
        sqlite3_result_int64(call.context, sqlite3_int64(value));
    else
        sqlite3_result_double(call.context, value);
}

void resultDate(const Call &call, const QDateTime &value) { resultText(call, toStoredDateTime(value)); }

void resultNull(const Call &call) { sqlite3_result_null(call.context); }

bool anyNull(const Call &call)
{
    for (int i = 0; i < call.argc; ++i)
        if (isNull(call.arg(i)))
            return true;
    return false;
}

// Works in whole seconds: 0.5 days are 43200, and rounding lets 1/24 of a day come out as exactly
// 3600 despite its inexact binary fraction.
QDateTime shiftedByDays(const QDateTime &date, double days) { return date.addSecs(qRound64(days * 86400.0)); }

// ---- NULL handling and choices ----

void nvl(const Call &call) { sqlite3_result_value(call.context, isNull(call.arg(0)) ? call.arg(1) : call.arg(0)); }

void nvl2(const Call &call)
{
    // The first argument only decides: the second is returned when it has a value, the third when
    // it is NULL or empty text.
    sqlite3_result_value(call.context, isNull(call.arg(0)) ? call.arg(2) : call.arg(1));
}

// DECODE compares as Oracle does, in the type of the first search value: numerically when it is a number
// (text that is no number then raises ORA-01722), else as text. NULL matches NULL.
bool decodeMatches(sqlite3_value *expression, sqlite3_value *search, bool numeric)
{
    // NULL has to be settled first, because requiredNumber would raise an error for it.
    if (isNull(expression) || isNull(search))
        return isNull(expression) && isNull(search);
    if (numeric)
        return requiredNumber(expression) == requiredNumber(search);
    return textOf(expression) == textOf(search);
}

void decode(const Call &call)
{
    if (call.argc < 3)
        throw DbError(QStringLiteral("ORA-00938: not enough arguments for function DECODE"));
    // The first search value sets the comparison for all pairs, even if later ones have another
    // type.
    const bool numeric = isNumeric(call.arg(1));
    // After the expression come pairs of search and result, then perhaps a default. DECODE(x, 1,
    // 'a', 2, 'b', 'c') has six arguments: the loop tries 1 and 3, stops at 5 because no result
    // follows it, and the even count marks argument 5 as the default. With an odd count there is
    // none, and the answer is NULL.
    for (int i = 1; i + 1 < call.argc; i += 2) {
        if (decodeMatches(call.arg(0), call.arg(i), numeric)) {
            sqlite3_result_value(call.context, call.arg(i + 1));
            return;
        }
    }
    if (call.argc % 2 == 0)
        sqlite3_result_value(call.context, call.arg(call.argc - 1));
    else
        resultNull(call);
}

// ---- conversions ----

void toChar(const Call &call)
{
    sqlite3_value *value = call.arg(0);
    if (isNull(value)) {
        resultNull(call);
        return;
    }
    // Without a model a date comes out in its stored form, since it is already text.
    if (!call.has(1) || isNull(call.arg(1))) {
        resultText(call, textOf(value));
        return;
    }
    const QString model = textOf(call.arg(1));
    // The model does not decide between date and number; the value does. Text that is no stored
    // date has to read as a number, or ORA-01722 is raised.
    if (!isNumeric(value)) {
        if (const std::optional<QDateTime> date = dateOf(value)) {
            resultText(call, formatDateTime(*date, model));
            return;
        }
    }
    resultText(call, formatNumber(requiredNumber(value), model));
}

void toDate(const Call &call)
{
    if (isNull(call.arg(0))) {
        resultNull(call);
        return;
    }
    // A value already in the stored form, such as a date column or the result of another date
    // function, is taken as it is and the model is not consulted.
    if (const std::optional<QDateTime> date = dateOf(call.arg(0))) {
        resultDate(call, *date);
        return;
    }
    const QString model = call.has(1) && !isNull(call.arg(1)) ? textOf(call.arg(1))
                                                                : QStringLiteral("DD/MM/RRRR HH24:MI:SS");
    resultDate(call, parseDateTime(textOf(call.arg(0)), model));
}

void toNumber(const Call &call)
{
    sqlite3_value *value = call.arg(0);
    if (isNull(value)) {
        resultNull(call);
        return;
    }
    QString text = textOf(value);
    // The model serves only to permit group separators: '1,234' with '9,999' is read as 1234. Its
    // other elements are not checked against the text.
    if (call.has(1) && textOf(call.arg(1)).contains(QRegularExpression(QStringLiteral("[,Gg]"))))
        text.remove(QLatin1Char(','));
    const std::optional<double> number = isNumeric(value) ? numberOf(value) : parseNumber(text);
    if (!number)
        throw DbError(QStringLiteral("ORA-01722: invalid number"));
    resultNumber(call, *number);
}

// Cuts a date down to the start of the unit, ignoring case and outer blanks in the model. For
// 2024-05-17 13:45:30, MM gives 2024-05-01 00:00:00, HH gives 13:00:00 of the same day, and an
// empty model gives midnight. A unit outside the lists raises ORA-01821.
QDateTime truncatedDate(const QDateTime &date, const QString &model)
{
    const QString unit = model.trimmed().toUpper();
    const QDate day = date.date();
    if (unit.isEmpty() || unit == QLatin1String("DD") || unit == QLatin1String("DDD") || unit == QLatin1String("J"))
        return QDateTime(day, QTime(0, 0));
    if (unit == QLatin1String("MM") || unit == QLatin1String("MON") || unit == QLatin1String("MONTH"))
        return QDateTime(QDate(day.year(), day.month(), 1), QTime(0, 0));
    if (unit.contains(QRegularExpression(QStringLiteral("^(S?YYYY|YYY|YY|Y|YEAR|RRRR|RR)$"))))
        return QDateTime(QDate(day.year(), 1, 1), QTime(0, 0));
    if (unit == QLatin1String("HH") || unit == QLatin1String("HH12") || unit == QLatin1String("HH24"))
        return QDateTime(day, QTime(date.time().hour(), 0));
    if (unit == QLatin1String("MI"))
        return QDateTime(day, QTime(date.time().hour(), date.time().minute()));
    throw DbError(QStringLiteral("ORA-01821: date format not recognized: %1").arg(model));
}

void trunc(const Call &call)
{
    sqlite3_value *value = call.arg(0);
    if (isNull(value)) {
        resultNull(call);
        return;
    }
    const bool hasModel = call.has(1) && !isNull(call.arg(1));
    // Text is tried as a date before it is read as a number; a numeric value skips the attempt.
    if (!isNumeric(value)) {
        if (const std::optional<QDateTime> date = dateOf(value)) {
            resultDate(call, truncatedDate(*date, hasModel ? textOf(call.arg(1)) : QString()));
            return;
        }
    }
    // Shifts the wanted digits before the decimal point, cuts towards zero and shifts back: 12.345
    // with 2 goes through 1234.5 and 1234 to 12.34. A negative count clears digits left of the
    // point, so 1234 with -2 gives 1200.
    const double factor = std::pow(10.0, hasModel ? std::trunc(requiredNumber(call.arg(1))) : 0.0);
    resultNumber(call, std::trunc(requiredNumber(value) * factor) / factor);
}

// ---- text ----

void upper(const Call &call) { resultText(call, textOf(call.arg(0)).toUpper()); }

// Qt's case mapping also covers letters beyond ASCII, which SQLite's built-in lower() and upper()
// leave alone by default. NULL becomes empty text and so NULL again.
void lower(const Call &call) { resultText(call, textOf(call.arg(0)).toLower()); }

// SUBSTR: position 0 counts as 1, a negative position counts from the end, a length below 1 gives NULL.
void substr(const Call &call)
{
    if (anyNull(call)) {
        resultNull(call);
        return;
    }
    const QString text = textOf(call.arg(0));
    qint64 position = qint64(std::trunc(requiredNumber(call.arg(1))));
    // With no length given the whole text size is used, which mid() cuts at the end of the text.
    const qint64 length = call.has(2) ? qint64(std::trunc(requiredNumber(call.arg(2)))) : text.size();
    // Positions count from 1. For 'ABCDE', -2 becomes -2 + 5 + 1 = 4 and gives 'DE'; -6 becomes 0,
    // lies before the text and gives NULL.
    if (position == 0)
        position = 1;
    else if (position < 0)
        position += text.size() + 1;
    if (length < 1 || position < 1 || position > text.size()) {
        resultNull(call);
        return;
    }
    resultText(call, text.mid(position - 1, length));
}

// LPAD/RPAD give exactly n characters: the text is cut when longer.
void pad(const Call &call, bool left)
{
    // This test also covers the filler: an empty one would leave the padding loop below without
    // end.
    if (anyNull(call)) {
        resultNull(call);
        return;
    }
    const QString text = textOf(call.arg(0));
    const qint64 width = qint64(std::trunc(requiredNumber(call.arg(1))));
    const QString filler = call.has(2) ? textOf(call.arg(2)) : QStringLiteral(" ");
    if (width < 1) {
        resultNull(call);
        return;
    }
    // Both functions keep the left part when cutting, LPAD included.
    if (text.size() >= width) {
        resultText(call, text.left(width));
        return;
    }
    QString padding;
    // Whole fillers are added until there are enough, then the surplus is cut: LPAD('7', 4, 'ab')
    // needs 3 characters, builds 'abab', keeps 'aba' and returns 'aba7'.
    while (padding.size() < width - text.size())
        padding += filler;
    padding.truncate(width - text.size());
    resultText(call, left ? padding + text : text + padding);
}

void lpad(const Call &call) { pad(call, true); }

void rpad(const Call &call) { pad(call, false); }

void concat(const Call &call)
{
    // NULL arguments add nothing, so the result is NULL only when all of them are empty.
    QString text;
    for (int i = 0; i < call.argc; ++i)
        text += textOf(call.arg(i));
    resultText(call, text);
}

// ---- date arithmetic (also plain numbers, whose type is only known at run time) ----

void dateAdd(const Call &call)
{
    if (anyNull(call)) {
        resultNull(call);
        return;
    }
    const double amount = requiredNumber(call.arg(1));
    // The translation can send plain numbers here, for instance from TRUNC(5.7) + 1, so a first
    // argument that is no date is added as a number.
    if (const std::optional<QDateTime> date = dateOf(call.arg(0)))
        resultDate(call, shiftedByDays(*date, amount));
    else
        resultNumber(call, requiredNumber(call.arg(0)) + amount);
}

void dateSub(const Call &call)
{
    if (anyNull(call)) {
        resultNull(call);
        return;
    }
    const std::optional<QDateTime> date = dateOf(call.arg(0));
    const std::optional<QDateTime> other = dateOf(call.arg(1));
    // Two dates give the days between them, with the time of day as a fraction: 12 hours are 0.5,
    // negative when the second date is later. A date and a number give a date, and anything else
    // must be two numbers.
    if (date && other)
        sqlite3_result_double(call.context, double(other->secsTo(*date)) / 86400.0);
    else if (date)
        resultDate(call, shiftedByDays(*date, -requiredNumber(call.arg(1))));
    else
        resultNumber(call, requiredNumber(call.arg(0)) - requiredNumber(call.arg(1)));
}

// ---- session ----

void sysdate(const Call &call)
{
    // The offset is in seconds and is added to the local clock; a session value that is no number
    // counts as 0.
    const qint64 offset = call.connection.sessionValue(QString::fromLatin1(kServerClockOffsetKey)).toLongLong();
    QDateTime now = QDateTime::currentDateTime().addSecs(offset);
    // Drops the milliseconds, as an Oracle DATE holds whole seconds.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    resultDate(call, now);
}

void user(const Call &call) { resultText(call, call.connection.userName().toUpper()); }

void nextval(const Call &call) { resultNumber(call, call.connection.nextSequenceValue(textOf(call.arg(0)))); }

void currval(const Call &call) { resultNumber(call, call.connection.currentSequenceValue(textOf(call.arg(0)))); }

// The single entry point SQLite calls. Exceptions must stop here, because they may not pass
// through SQLite's C code; the message becomes the error of the running statement.
void dispatch(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const auto *entry = static_cast<const Entry *>(sqlite3_user_data(context));
    try {
        entry->implementation(Call{context, argc, argv, *entry->connection});
    } catch (const DbError &error) {
        const QByteArray message = error.message().toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
    } catch (const std::exception &error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

struct Registration {
    const char *name;
    int argumentCount; // -1: any
    Implementation implementation;
    bool deterministic;
};

// Functions with an optional argument appear once per argument count with the same implementation,
// which asks has() which form it got. The last four depend on the clock or the session and are not
// marked deterministic: SQLite may compute a deterministic call with constant arguments just once,
// and oracle_nextval has to run for each row.
constexpr Registration kRegistrations[] = {
    {"oracle_nvl", 2, nvl, true},
    {"oracle_nvl2", 3, nvl2, true},
    {"oracle_decode", -1, decode, true},
    {"oracle_to_char", 1, toChar, true},
    {"oracle_to_char", 2, toChar, true},
    {"oracle_to_date", 1, toDate, true},
    {"oracle_to_date", 2, toDate, true},
    {"oracle_to_number", 1, toNumber, true},
    {"oracle_to_number", 2, toNumber, true},
    {"oracle_trunc", 1, trunc, true},
    {"oracle_trunc", 2, trunc, true},
    {"oracle_upper", 1, upper, true},
    {"oracle_lower", 1, lower, true},
    {"oracle_substr", 2, substr, true},
    {"oracle_substr", 3, substr, true},
    {"oracle_lpad", 2, lpad, true},
    {"oracle_lpad", 3, lpad, true},
    {"oracle_rpad", 2, rpad, true},
    {"oracle_rpad", 3, rpad, true},
    {"oracle_concat", -1, concat, true},
    {"oracle_date_add", 2, dateAdd, true},
    {"oracle_date_sub", 2, dateSub, true},
    {"oracle_sysdate", 0, sysdate, false},
    {"oracle_user", 0, user, false},
    {"oracle_nextval", 1, nextval, false},
    {"oracle_currval", 1, currval, false},
};

} // namespace

// Each function keeps a pointer to the connection, so the connection must outlive the functions
// registered on the handle. A failure throws at once and leaves the functions registered before it
// in place.
void registerOracleFunctions(sqlite3 *handle, Connection &connection)
{
    for (const Registration &registration : kRegistrations) {
        auto *entry = new Entry{registration.implementation, &connection};
        const int flags = SQLITE_UTF8 | (registration.deterministic ? SQLITE_DETERMINISTIC : 0);
        // From here SQLite owns the entry and runs the deleting callback even when the
        // registration fails, so the error path must not delete it again.
        const int result = sqlite3_create_function_v2(
            handle, registration.name, registration.argumentCount, flags, entry, dispatch, nullptr, nullptr,
            [](void *data) { delete static_cast<Entry *>(data); });
        if (result != SQLITE_OK)
            throw DbError(QStringLiteral("Registering %1: %2")
                              .arg(QLatin1String(registration.name), QString::fromUtf8(sqlite3_errmsg(handle))));
    }
    // Oracle's LIKE tells upper from lower case.
    if (sqlite3_exec(handle, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

} // namespace db::dialect
