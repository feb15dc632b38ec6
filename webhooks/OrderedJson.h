#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace webhooks {

// A JSON value written exactly as built: object members stay in the order they were added and numbers
// keep the text they were given, so a document goes out member for member and digit for digit as the
// service expects it.
class OrderedJson {
public:
    static OrderedJson object();
    static OrderedJson array();
    static OrderedJson string(const QString &text);
    // The text is written unchanged as the number (the caller vouches for its form).
    static OrderedJson numberText(const QString &text);
    // General form with up to 15 significant digits and "." as decimal separator.
    static OrderedJson number(double value);
    static OrderedJson null();

    // Appends a member to an object; returns the object for chaining.
    OrderedJson &add(const QString &name, OrderedJson value);
    // Appends an element to an array.
    OrderedJson &append(OrderedJson value);

    // Compact JSON text, UTF-8 encoded.
    QByteArray toCompactJson() const;

private:
    enum class Kind { Object, Array, String, Number, Null };
    OrderedJson(Kind kind, QString text = {}) : kind_(kind), text_(std::move(text)) {}
    void writeTo(QByteArray &out) const;

    Kind kind_;
    QString text_;
    std::vector<std::pair<QString, OrderedJson>> members_;
    std::vector<OrderedJson> elements_;
};

} // namespace webhooks
