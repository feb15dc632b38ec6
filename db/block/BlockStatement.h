#pragma once

#include "../Connection.h"
#include "BlockEnvironment.h"
#include "BlockTree.h"
#include "FragmentRunner.h"

namespace db::block {

// An anonymous block as a statement: no result columns; the first step runs the whole block and returns
// false; reset() lets it run again with the same bindings.
class BlockStatement : public Statement {
public:
    BlockStatement(Connection &connection, BlockTree tree);

    const QStringList &parameterNames() const override { return tree_.parameterNames; }
    void bind(const QString &name, const QVariant &value) override { environment_.bind(name, value); }
    bool step() override;
    int columnCount() const override { return 0; }
    QString columnName(int) const override { return {}; }
    FieldType declaredType(int) const override { return FieldType::Unknown; }
    QVariant value(int) const override { return {}; }
    // SQL%ROWCOUNT of the last run: rows changed by its last DML statement.
    qint64 rowsAffected() const override { return environment_.rowCount().toLongLong(); }
    void reset() override { ran_ = false; }

private:
    Connection &connection_;
    const BlockTree tree_;
    BlockEnvironment environment_;
    FragmentRunner runner_;
    bool ran_ = false;
};

} // namespace db::block
