#pragma once

#include <QStringList>
#include <functional>

namespace db {

// The text of a query kept as lines, as the framework edits it (section markers, ORDER BY lines). Every
// change is reported to the owner, which closes the query and reads the parameters again.
class SqlLines {
public:
    explicit SqlLines(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

    const QStringList &lines() const { return lines_; }
    int count() const { return int(lines_.size()); }
    bool isEmpty() const { return lines_.isEmpty(); }
    const QString &at(int index) const { return lines_.at(index); }
    // The lines joined by line breaks.
    QString text() const { return lines_.join(QLatin1Char('\n')); }

    void setLines(const QStringList &lines);
    // Splits the text at line breaks.
    void setText(const QString &text);
    void clear();
    void add(const QString &line);
    SqlLines &operator<<(const QString &line)
    {
        add(line);
        return *this;
    }
    void insert(int index, const QString &line);
    void replace(int index, const QString &line);
    void removeAt(int index);

private:
    void changed()
    {
        if (onChange_)
            onChange_();
    }

    QStringList lines_;
    std::function<void()> onChange_;
};

} // namespace db
