/*
 * Answers small questions with short queries on "Data_Base", reading the answer from the first
 * row. A database error normally reaches the caller; RetornaLogotipoEmpresa turns it into a null
 * image and RetornaSequencial into a message of its own. RegistroAlterado and Condicional run no
 * query and judge only what they are handed.
 */
#include "DatabaseRoutines.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace korva {

db::Database &libraryDatabase()
{
    db::Database *database = db::Database::find(kDataBase);
    if (!database)
        throw db::DbError(QStringLiteral("Database '%1' not found").arg(kDataBase));
    return *database;
}

db::Connection &libraryConnection() { return libraryDatabase().connection(); }

QDateTime RetornaDataServidor()
{
    db::Query query(kDataBase, {QStringLiteral("select sysdate \"Data\" from dual")});
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

QString RetornaUsuario()
{
    db::Query query(kDataBase, {QStringLiteral("select USER \"USER\" from dual")});
    query.open();
    return query.fieldByName(QStringLiteral("USER")).asString();
}

int RetornaEmpresa()
{
    db::Query query(kDataBase, {QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual")});
    query.open();
    // The number is read as a double and the cast drops any fraction.
    return int(query.fieldByName(QStringLiteral("EMPRESA")).asFloat());
}

QString RetornaNomeEmpresa(double codigoEmpresa)
{
    // Answered before a query is built, so such a code never reaches the table.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query query(kDataBase,
                    {QStringLiteral("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    query.param(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.open();
    return query.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QImage RetornaLogotipoEmpresa()
{
    try {
        db::Query query(kDataBase, {QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
                                    QStringLiteral(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA")});
        query.open();
        if (query.isEmpty())
            return {};
        const QVariant logo = query.fieldByName(QStringLiteral("LOGOTIPO")).value();
        // The row may exist with a NULL logo, which is a different case from the missing row
        // above. Bytes that QImage cannot decode give a null image as well.
        return db::isNull(logo) ? QImage() : QImage::fromData(logo.toByteArray());
    } catch (...) {
        // A missing logo must never stop a report: it prints without one.
        return {};
    }
}

double RetornaSequencial(const QString &sequenceName)
{
    const QString name = sequenceName.trimmed();
    try {
        // A sequence name cannot be a bound parameter, so it becomes part of the SQL: "
        // KORVA.SEQ_X " is trimmed and gives SELECT KORVA.SEQ_X.NEXTVAL SEQUENCIAL FROM DUAL. Each
        // successful call uses up a value.
        db::Query query(kDataBase, {QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        query.open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception &) {
        throw db::DbError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

QVariant RetornaValorCampo(const QString &table, const QString &column, const QString &keyColumn,
                           const QVariant &keyValue, const QString &extraCondition)
{
    // Table and column names cannot be bound either, so callers must pass valid SQL names; only
    // the key value travels as a parameter.
    QStringList lines{QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ")
                      + keyColumn + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition. With "A = 1 OR B = 2" and no parentheses,
    // rows with B = 2 would match whatever their key.
    if (!extraCondition.isEmpty())
        lines << QStringLiteral("AND (") + extraCondition + QStringLiteral(")");
    db::Query query(kDataBase, lines);
    query.param(QStringLiteral("1")).setAsString(keyValue.toString());
    query.open();
    if (query.isEmpty())
        return {};
    return query.field(0).value();
}

bool RegistroAlterado(const db::Query *query)
{
    if (!query || !query->isActive() || query->isEmpty())
        return false;
    for (int index = 0; index < query->fieldCount(); ++index) {
        const db::Field &field = query->field(index);
        const bool largeObject = field.type() == db::FieldType::Blob || field.type() == db::FieldType::Memo;
        // Large objects rely on the modified flag, which avoids comparing their whole contents,
        // and are tested in whatever state the query is.
        if (largeObject) {
            if (field.isModified())
                return true;
        } else if (query->state() == db::DatasetState::Edit) {
            // Comparing texts means that a value changed and then typed back does not count as a
            // change.
            if (field.textOf(field.value()) != field.textOf(field.oldValue()))
                return true;
        } else if (query->state() == db::DatasetState::Insert) {
            // A new record has no old values to compare with, so one filled field is enough, even
            // if a default filled it.
            if (!field.isNull())
                return true;
        }
    }
    return false;
}

// Both values are worked out before the call, unlike with the ?: operator, so neither may depend
// on the condition to be valid. A NULL condition counts as false.
QVariant Condicional(const QVariant &condition, const QVariant &whenTrue, const QVariant &whenFalse)
{
    return condition.toBool() ? whenTrue : whenFalse;
}

} // namespace korva
