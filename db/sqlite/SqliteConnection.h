#pragma once

#include "../Connection.h"
#include "../dialect/TranslationCache.h"

#include <memory>

struct sqlite3;

namespace db {

class FaultPlan;

// Connection to the embedded stand-in database: a main file plus an "autonomous" file attached to every
// connection. What must commit on its own (sequences, the integration console) lives in the autonomous
// file and is written by a separate handle, so it survives a rollback of the session's transaction.
class SqliteConnection : public Connection {
public:
    // Opens (creating when missing) the main file and its autonomous companion.
    static std::unique_ptr<SqliteConnection> open(const QString &mainPath,
                                                  Session &session = Session::defaultSession());
    ~SqliteConnection() override;

    static QString autonomousPathFor(const QString &mainPath);

    std::unique_ptr<Statement> prepare(const QString &oracleSql) override;
    QString translate(const QString &oracleSql) override;

    void startTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    void setProgressCallback(std::function<void()> callback) override;

    double nextSequenceValue(const QString &sequenceName) override;
    double currentSequenceValue(const QString &sequenceName) override;

    std::unique_ptr<Statement> prepareNative(const QString &sqliteSql) override;
    void executeNative(const QString &sqliteSql) override;
    // Runs native SQL on the autonomous handle, committed at once.
    void executeAutonomous(const QString &sqliteSql) override;
    std::pair<qint64, qint64> reserveSequenceValues(const QString &sequenceName, qint64 count) override;
    void raiseSequenceAbove(const QString &sequenceName, qint64 value) override;
    // First column of the first row of a native SQLite query.
    QVariant scalarNative(const QString &sqliteSql);

    void setHostNames(dialect::HostNames names) override;

    // Test seam: the plan sees every statement run and every commit from now on (null removes it). The
    // caller keeps the plan alive while it is installed.
    void setFaultPlan(FaultPlan *plan) { faultPlan_ = plan; }
    FaultPlan *faultPlan() const { return faultPlan_; }

    const QString &mainPath() const { return mainPath_; }
    sqlite3 *handle() const { return handle_; }

protected:
    void installFunction(const QString &name, int argumentCount, const FunctionFn &function) override;
    std::unique_ptr<Connection> openReader() override;

private:
    SqliteConnection(Session &session, QString mainPath);
    void createRuntimeTables();

    QString mainPath_;
    sqlite3 *handle_ = nullptr;
    std::function<void()> progress_;
    sqlite3 *autonomous_ = nullptr;
    dialect::TranslationCache translations_{dialect::Target::Sqlite};
    QHash<QString, double> currentValues_;
    FaultPlan *faultPlan_ = nullptr;
};

// Throws DbError with the handle's last message, prefixed by what was being done.
[[noreturn]] void throwSqliteError(sqlite3 *handle, const QString &context = {});

} // namespace db
