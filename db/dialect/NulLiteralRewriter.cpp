#include "NulLiteralRewriter.h"

#include "SqlTokenizer.h"

namespace db::dialect {

namespace {

// The text a literal stands for: without its quotes, doubled quotes single again.
QString literalText(const QString &literal)
{
    QString text = literal.mid(1, literal.size() - 2);
    text.replace(QStringLiteral("''"), QStringLiteral("'"));
    return text;
}

} // namespace

QString rewriteNulLiterals(const QString &sql)
{
    if (!sql.contains(QChar(0)))
        return sql;
    QVector<Token> tokens = tokenize(sql);
    for (Token &token : tokens) {
        if (token.is(TokenKind::String) && token.text.contains(QChar(0)))
            token.text = QStringLiteral("CAST(X'%1' AS TEXT)")
                             .arg(QString::fromLatin1(literalText(token.text).toUtf8().toHex()));
    }
    return join(tokens);
}

} // namespace db::dialect
