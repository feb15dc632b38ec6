/*
 * Sets up the library's database session and loads the optional grid texts while the module is
 * being built. The constructor gives the database object its default parameters, a connector that
 * opens a connection from them, and an after-connect hook. That hook first enables the role, then
 * sets the NLS parameters, then makes the default company current. A later company change runs the
 * same company block by database name.
 */
#include "DataModuleLibrary.h"

#include "GridLocalizer.h"
#include "SessionRole.h"
#include "db/Connection.h"
#include "db/ConnectionFactory.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace session {

namespace {

QString &translationFolder()
{
    static QString folder;
    return folder;
}

// Parameters of the database object before the host hands over its own; never a user or a password.
const QStringList kDefaultParameters = {QStringLiteral("SERVER NAME="), QStringLiteral("NET PROTOCOL=embedded")};

} // namespace

// Tries the user's locale first and the plain C format second. With a decimal comma, "2,5" is read
// by the first attempt as 2.5; text that both refuse gives company 1.
double companyFromParameter(const QString &value)
{
    bool ok = false;
    const double company = QLocale().toDouble(value.trimmed(), &ok);
    if (ok)
        return company;
    const double plain = value.trimmed().toDouble(&ok);
    return ok ? plain : 1;
}

void TDataModule_Library::setTranslationFolder(const QString &folder) { translationFolder() = folder; }

TDataModule_Library::TDataModule_Library(QObject *parent)
    : QObject(parent), database_(QStringLiteral("Data_Base")), dispatcher_(this)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    database_.setParams(kDefaultParameters);
    database_.setConnector([this](db::Database &database) { return openOwnConnection(database); });
    database_.setAfterConnect([this](db::Database &database) { Database1AfterConnect(database); });
    DataModuleCreate();
}

// Closed explicitly while the module is still whole, since the connector and the hook both capture
// it.
TDataModule_Library::~TDataModule_Library() { database_.close(); }

void TDataModule_Library::DataModuleCreate()
{
    // The folder is read once, during construction, so setTranslationFolder has an effect just for
    // modules created after it.
    const QString folder =
        translationFolder().isEmpty() ? QCoreApplication::applicationDirPath() : translationFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("traducaodevexpress.ini"));
    // Index 1 selects the second section of the file, or the first when there is no other. Without
    // the file the localizer is left as it was.
    if (QFileInfo::exists(path))
        GridLocalizer::instance().load(path, 1);
}

std::unique_ptr<db::Connection> TDataModule_Library::openOwnConnection(db::Database &database)
{
    return db::openConnection({database.paramValue(QStringLiteral("SERVER NAME")),
                               database.paramValue(QStringLiteral("USER NAME")),
                               database.paramValue(QStringLiteral("PASSWORD"))},
                              database.session());
}

// Runs on the connection passed in. The role comes first because enableSessionRole throws when the
// password is missing or refused, and then neither block runs.
void TDataModule_Library::Database1AfterConnect(db::Database &database)
{
    enableSessionRole(database.connection());
    db::Query query;
    query.setConnection(&database.connection());
    query.sql().setLines({QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;")});
    query.execSQL();
    query.sql().setLines({QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;")});
    query.param(QStringLiteral("empresa"))
        .setAsFloat(companyFromParameter(database.paramValue(QStringLiteral("DEFAULT COMPANY"))));
    query.execSQL();
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    db::Query query(QStringLiteral("Data_Base"), {QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;")});
    query.param(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.execSQL();
}

} // namespace session
