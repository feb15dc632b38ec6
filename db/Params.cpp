/*
 * Keeps the named parameter values of a query and passes them to a prepared statement. Values are
 * matched by name, so they survive a change of the SQL as long as the name remains.
 */
#include "Params.h"

#include "Connection.h"
#include "DbError.h"
#include "Types.h"

namespace db {

bool Param::isNull() const { return db::isNull(value_); }

void Param::setValue(const QVariant &value)
{
    value_ = value;
    bound_ = true;
}

// Builds the new list beside the old one, which find() still searches. Pointers and references to
// earlier parameters are invalid afterwards.
void Params::rebuild(const QStringList &names)
{
    std::vector<Param> rebuilt;
    rebuilt.reserve(size_t(names.size()));
    for (const QString &name : names) {
        Param param(name);
        if (const Param *previous = find(name); previous && previous->isBound())
            param.setValue(previous->value());
        rebuilt.push_back(std::move(param));
    }
    params_ = std::move(rebuilt);
}

Param *Params::find(const QString &name)
{
    const QString bare = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    for (Param &param : params_)
        if (param.name().compare(bare, Qt::CaseInsensitive) == 0)
            return &param;
    return nullptr;
}

Param &Params::byName(const QString &name)
{
    if (Param *param = find(name))
        return *param;
    throw DbError(QStringLiteral("Parameter '%1' not found").arg(name));
}

// A missing value throws here, before the statement is run.
void Params::bindTo(Statement &statement) const
{
    for (const Param &param : params_) {
        if (!param.isBound())
            throw DbError(QStringLiteral("No value for parameter '%1'").arg(param.name()));
        statement.bind(param.name(), param.value());
    }
}

} // namespace db
