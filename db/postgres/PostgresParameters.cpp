#include "PostgresParameters.h"

#include "../OracleNumber.h"
#include "../Types.h"

#include <charconv>

namespace db::postgres {

namespace {

// Type identifiers of the server's catalogue (pg_type.oid), fixed for the built-in types.
constexpr unsigned int kBytea = 17;
constexpr unsigned int kInt8 = 20;
constexpr unsigned int kText = 25;
constexpr unsigned int kTimestamp = 1114;
constexpr unsigned int kNumeric = 1700;

// A double bound as the decimal Oracle would hold (db::toOracleNumber) in its shortest text: a weight of
// 4.581 - 5 reaches the numeric column as -0.419, not -0.41899999999999998.
QByteArray decimalText(double value)
{
    char text[32];
    const char *end = std::to_chars(text, text + sizeof text, toOracleNumber(value)).ptr;
    return QByteArray(text, int(end - text));
}

} // namespace

ParameterValues::ParameterValues(const QVector<QVariant> &values, bool untypedAsText)
{
    const size_t count = size_t(values.size());
    // Reserved up front: texts_ points into encoded_'s elements.
    encoded_.reserve(count);
    types_.reserve(count);
    texts_.reserve(count);
    lengths_.reserve(count);
    formats_.reserve(count);
    for (const QVariant &value : values) {
        unsigned int type = 0;
        QByteArray text;
        const BoundKind kind = boundKindOf(value);
        switch (kind) {
        case BoundKind::Null:
            break;
        case BoundKind::Text:
            text = value.toString().toUtf8();
            break;
        case BoundKind::Real:
            type = kNumeric;
            text = decimalText(value.toDouble());
            break;
        case BoundKind::Integer:
            type = kInt8;
            text = QByteArray::number(value.toLongLong());
            break;
        case BoundKind::DateTime:
            type = kTimestamp;
            text = storedDateTimeOf(value).toUtf8();
            break;
        case BoundKind::Bytes:
            type = kBytea;
            text = value.toByteArray();
            break;
        }
        encoded_.push_back(text);
        types_.push_back(type == 0 && untypedAsText ? kText : type);
        texts_.push_back(kind == BoundKind::Null ? nullptr : encoded_.back().constData());
        lengths_.push_back(int(text.size()));
        formats_.push_back(kind == BoundKind::Bytes ? 1 : 0);
    }
}

bool isUntypedParameterError(const char *state)
{
    return state && (qstrcmp(state, "42P18") == 0 || qstrcmp(state, "42P08") == 0);
}

} // namespace db::postgres
