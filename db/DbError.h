#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database or data-access failure; the message is what the user or the error window sees.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// Ends an action silently after a validation has already told the user why (the classic "Abort").
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace db
