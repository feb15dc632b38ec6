#include "InClauseSet.h"

#include "DatabaseRoutines.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace korva {

namespace {

// The value column for the value's type; empty for a type the staging table does not take.
QString valueColumnLine(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        return QStringLiteral("NUMERO ) ");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("DATA )");
    case QMetaType::QString:
        return QStringLiteral("CARACTER ) ");
    default:
        return {};
    }
}

// Dates travel as dates so that the stored value keeps its type; everything else as its text. A byte is
// a number here, whose own text form would be the character of that code.
QVariant boundValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::UChar)
        return QString::number(value.toUInt());
    return value.toString();
}

} // namespace

void ApagaClausulaIn(int chave)
{
    db::Query query(kDataBase, {QStringLiteral("DELETE KORVA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    query.param(QStringLiteral("Chave")).setAsInteger(chave);
    query.execSQL();
}

void InsereClausulaIn(int chave, const QVariant &dados)
{
    const QString column = db::isNull(dados) ? QString() : valueColumnLine(dados);
    if (column.isEmpty())
        throw db::DbError(QStringLiteral("Tipo de dado inválido!"));
    db::Query query(kDataBase, {QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , "), column,
                                QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    query.param(QStringLiteral("CHAVE")).setAsInteger(chave);
    query.param(QStringLiteral("DADOS")).setValue(boundValue(dados));
    query.execSQL();
}

} // namespace korva
