/*
 * Cuts a script into single statements in two stages: first into chunks at lines holding only a
 * slash, then each chunk at its semicolons. Once a block starts, the rest of its chunk stays
 * whole, since the semicolons inside belong to the block.
 */
#include "ScriptSplitter.h"

#include "db/block/BlockExecutor.h"
#include "db/dialect/SqlTokenizer.h"

#include <QRegularExpression>

namespace korvasql {

namespace {

// Drops blank pieces, so doubled or trailing semicolons add no empty statement.
void appendStatement(QStringList &statements, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        statements << trimmed;
}

// Splits SQL that holds no block at the semicolons that are real tokens.
void splitPlain(QStringList &statements, const QString &sql)
{
    QString current;
    for (const auto &token : db::dialect::tokenize(sql)) {
        if (token.isSymbol(QLatin1String(";"))) {
            appendStatement(statements, current);
            current.clear();
        } else {
            current += token.text;
        }
    }
    // The last statement may lack a semicolon.
    appendStatement(statements, current);
}

} // namespace

QStringList splitScript(const QString &script)
{
    static const QRegularExpression slashLine(QStringLiteral("^[ \\t]*/[ \\t]*$"),
                                              QRegularExpression::MultilineOption);
    QStringList statements;
    for (const QString &chunk : script.split(slashLine)) {
        // Everything before the first block is plain SQL; a block takes the rest of its chunk.
        QString pending;
        QString rest = chunk;
        const auto tokens = db::dialect::tokenize(chunk);
        for (const auto &token : tokens) {
            if (token.isWord(QLatin1String("BEGIN")) || token.isWord(QLatin1String("DECLARE"))) {
                const QString before = chunk.left(token.offset);
                // The word opens a block only at the start of a statement, with nothing or a
                // semicolon before it. "DELETE FROM T; BEGIN X; END;" gives "DELETE FROM T" and
                // "BEGIN X; END;".
                if (before.trimmed().isEmpty() || before.trimmed().endsWith(QLatin1Char(';'))) {
                    splitPlain(statements, before);
                    appendStatement(statements, chunk.mid(token.offset));
                    // Emptied so that the chunk is not split a second time below.
                    rest.clear();
                    break;
                }
            }
        }
        if (!rest.isEmpty())
            splitPlain(statements, rest);
    }
    return statements;
}

} // namespace korvasql
