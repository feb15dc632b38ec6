#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Database;
class Query;
}

// Small routines for facts only the database knows. Each runs one temporary query on "Data_Base" and frees
// it in every case; none keeps state between calls.
namespace korva {

inline const QString kDataBase = QStringLiteral("Data_Base");

// The library's database object, "Data_Base", and its connection; DbError when it is not registered.
db::Database &libraryDatabase();
db::Connection &libraryConnection();

// Date and time of the database server.
QDateTime RetornaDataServidor();
// Name of the database user of the session.
QString RetornaUsuario();
// Current company of the session.
int RetornaEmpresa();
// Upper-case company name; "<Todas>" for a code of zero or less.
QString RetornaNomeEmpresa(double codigoEmpresa);
// Logo of the current company; a null image when there is none or it cannot be read.
QImage RetornaLogotipoEmpresa();
// Next value of a sequence ("SCHEMA.NAME"); "Sequence <name> não existe!" when it cannot be read.
double RetornaSequencial(const QString &sequenceName);
// One column of the first row whose key column equals the key (compared as text by the database), with an
// optional extra condition written by the program; NULL when nothing matches.
QVariant RetornaValorCampo(const QString &table, const QString &column, const QString &keyColumn,
                           const QVariant &keyValue, const QString &extraCondition);
// True when the current record of the query carries a change.
bool RegistroAlterado(const db::Query *query);
// The first value when the condition holds, else the second.
QVariant Condicional(const QVariant &condition, const QVariant &whenTrue, const QVariant &whenFalse);

} // namespace korva
