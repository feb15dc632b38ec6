#pragma once

#include "BlockScopes.h"
#include "BlockTree.h"

#include <QStringList>

namespace db::block {

// Turns Oracle SQL written inside the block into fragments the connection can run: the block's variables,
// loop record fields ("rec.column") and SQL%ROWCOUNT become parameters with generated names that never
// clash with the block's own bind parameters.
class FragmentCompiler {
public:
    FragmentCompiler(const BlockScopes &scopes, QStringList blockParameters);

    SqlFragment compile(const QString &oracleSql);
    // A SELECT giving 1 when the PL/SQL condition holds and 0 when it is false or NULL.
    SqlFragment compileCondition(const QString &condition);
    // Expressions evaluated together, bare references taken as they are.
    ValueList compileValues(const QStringList &expressions);

private:
    QString newParameterName();

    const BlockScopes &scopes_;
    QStringList blockParameters_;
    int generated_ = 0;
};

} // namespace db::block
