/*
 * Builds a tree of JSON values and serialises it by recursion into one shared byte buffer. The
 * factories fix a node's kind, add and append fill the vector for members or elements, and writeTo
 * reads just the storage that belongs to the kind. Members sit in a vector rather than a map, so a
 * name added twice is written twice.
 */
#include "OrderedJson.h"

namespace webhooks {

namespace {

void writeString(QByteArray &out, const QString &text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    // Escaping byte by byte cannot split a character, because the bytes of a multi-byte UTF-8
    // sequence are all 0x80 or above; "ã" passes through as C3 A3.
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

} // namespace

OrderedJson OrderedJson::object() { return OrderedJson(Kind::Object); }
OrderedJson OrderedJson::array() { return OrderedJson(Kind::Array); }
OrderedJson OrderedJson::string(const QString &text) { return OrderedJson(Kind::String, text); }
OrderedJson OrderedJson::numberText(const QString &text) { return OrderedJson(Kind::Number, text); }
// Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
OrderedJson OrderedJson::number(double value) { return OrderedJson(Kind::Number, QString::number(value, 'g', 15)); }
OrderedJson OrderedJson::null() { return OrderedJson(Kind::Null); }

OrderedJson &OrderedJson::add(const QString &name, OrderedJson value)
{
    members_.emplace_back(name, std::move(value));
    return *this;
}

OrderedJson &OrderedJson::append(OrderedJson value)
{
    elements_.push_back(std::move(value));
    return *this;
}

QByteArray OrderedJson::toCompactJson() const
{
    QByteArray out;
    writeTo(out);
    return out;
}

void OrderedJson::writeTo(QByteArray &out) const
{
    switch (kind_) {
    case Kind::Object:
        out += '{';
        for (size_t index = 0; index < members_.size(); ++index) {
            if (index > 0)
                out += ',';
            writeString(out, members_[index].first);
            out += ':';
            members_[index].second.writeTo(out);
        }
        out += '}';
        break;
    case Kind::Array:
        out += '[';
        for (size_t index = 0; index < elements_.size(); ++index) {
            if (index > 0)
                out += ',';
            elements_[index].writeTo(out);
        }
        out += ']';
        break;
    case Kind::String: writeString(out, text_); break;
    // No quotes and no escaping, so "1.50" keeps its trailing zero.
    case Kind::Number: out += text_.toUtf8(); break;
    case Kind::Null: out += "null"; break;
    }
}

} // namespace webhooks
