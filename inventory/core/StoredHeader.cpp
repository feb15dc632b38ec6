/*
 * Reads and writes columns of one inventory row directly in the database, with SQL put together
 * from field names. A column name cannot be a bind, so stored names pass through checkedName while
 * values are bound. A derived field is computed on read and skipped on write, which lets a map
 * that came from read be handed back to write.
 */
#include "StoredHeader.h"

#include "db/Connection.h"
#include "db/DbError.h"

#include <QRegularExpression>

namespace inventory {

namespace {

// Field names come from the services, never from typed input; the check keeps it so.
const QString &checkedName(const QString &field)
{
    // DATA_BASE_ESTOQUE passes; an empty name, or one with a space, a digit or a small letter,
    // ends in the exception.
    static const QRegularExpression plainName(QStringLiteral("^[A-Z_]+$"));
    if (!plainName.match(field).hasMatch())
        throw db::DbError(QStringLiteral("Campo de inventário inválido: ") + field);
    return field;
}

// Fields of the list's row that are not stored but derived from stored columns when read.
QString derivedExpression(const QString &field)
{
    if (field == QLatin1String("DESCRICAO_SITUACAO"))
        return QStringLiteral("DECODE(SITUACAO,0,'Pendente',1,'Iniciado',2,'Finalizado')");
    // An empty result tells read and write that the field is a stored column.
    return {};
}

} // namespace

StoredHeader::StoredHeader(db::Connection &connection, InventoryId inventoryId)
    : connection_(connection), inventoryId_(inventoryId)
{
}

QVariantMap StoredHeader::read(const QStringList &fields)
{
    QVariantMap values;
    for (const QString &field : fields) {
        const QString derived = derivedExpression(field);
        values.insert(field, connection_.scalar(QStringLiteral("SELECT ") + (derived.isEmpty() ? checkedName(field) : derived)
                                                    + QStringLiteral(" FROM KORVA_PCP.INVENTARIO"
                                                                     " WHERE ID_INVENTARIO = :ID_INVENTARIO"),
                                                {{QStringLiteral("ID_INVENTARIO"), inventoryId_}}));
    }
    return values;
}

void StoredHeader::write(const QVariantMap &fields, const std::function<void()> &inside)
{
    // The map must hold at least one stored field, because the SET list is built from those alone.
    QStringList assignments;
    QVariantMap parameters{{QStringLiteral("ID_INVENTARIO"), inventoryId_}};
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        if (!derivedExpression(field.key()).isEmpty())
            continue;
        assignments << checkedName(field.key()) + QStringLiteral(" = :") + field.key();
        parameters.insert(field.key(), field.value());
    }
    connection_.execute(QStringLiteral("UPDATE KORVA_PCP.INVENTARIO SET ") + assignments.join(QStringLiteral(", "))
                            + QStringLiteral(" WHERE ID_INVENTARIO = :ID_INVENTARIO"),
                        parameters);
    // Runs after the update, so it sees the new values on this connection, and is not reached when
    // the update throws.
    if (inside)
        inside();
}

} // namespace inventory
