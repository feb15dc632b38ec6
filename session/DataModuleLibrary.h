#pragma once

#include "LanguageDispatcher.h"
#include "db/Database.h"

#include <QObject>

namespace session {

// The library's session module: the database object "Data_Base" through which every query runs (after
// DBSync it adopts the host's connection and carries the host's session parameters), the language
// dispatcher and the grid texts of the optional translation file.
class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    db::Database &Database1() { return database_; }
    LanguageDispatcher &siLangDispatcher_Main() { return dispatcher_; }

    // Makes the company current in the database session.
    void SetEmpresa(double codigoEmpresa);

    // Folder whose "traducaodevexpress.ini" is read at creation; the host executable's folder by default.
    static void setTranslationFolder(const QString &folder);

private:
    void DataModuleCreate();
    void Database1AfterConnect(db::Database &database);
    std::unique_ptr<db::Connection> openOwnConnection(db::Database &database);

    db::Database database_;
    LanguageDispatcher dispatcher_;
};

// Company code of a "DEFAULT COMPANY" parameter; 1 when empty or not a number.
double companyFromParameter(const QString &value);

} // namespace session
