#pragma once

#include <QString>

namespace db {

// A database session groups connections the way the host's data-access layer does: a handle may only be
// adopted by a database object of the session that owns it.
class Session {
public:
    explicit Session(QString name) : name_(std::move(name)) {}
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const QString &name() const { return name_; }

    // The process-wide session named "Default".
    static Session &defaultSession();

private:
    QString name_;
};

} // namespace db
