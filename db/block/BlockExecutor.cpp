/*
 * Recognises anonymous blocks by their first significant token and turns them into runnable
 * statements. Parsing happens during preparation, so a procedure must be known to the connection
 * by then.
 */
#include "BlockExecutor.h"

#include "../dialect/SqlTokenizer.h"
#include "BlockParser.h"
#include "BlockStatement.h"

namespace db::block {

bool isAnonymousBlock(const QString &sql)
{
    for (const dialect::Token &token : dialect::tokenize(sql))
        if (!token.isTrivia())
            return token.isWord(QLatin1String("BEGIN")) || token.isWord(QLatin1String("DECLARE"));
    // Reached when the text is empty or holds only blanks and comments.
    return false;
}

std::unique_ptr<Statement> prepareBlock(Connection &connection, const QString &blockText)
{
    BlockTree tree = parseBlock(blockText, [&connection](const QString &name) { return connection.hasProcedure(name); });
    return std::make_unique<BlockStatement>(connection, std::move(tree));
}

} // namespace db::block
