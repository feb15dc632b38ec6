/*
 * Turns the text of a PL/SQL block into a BlockTree by recursive descent. The text is tokenized
 * once, and position_ walks an index of the tokens that are not blanks or comments. Expressions
 * and SQL are cut out as source text and handed to the compiler, which shares the scopes with the
 * parser, so the order of declaring and compiling decides which names a fragment can see. A
 * statement's parse method starts on its first token and ends behind its semicolon.
 */
#include "BlockParser.h"

#include "../dialect/SqlTokenizer.h"
#include "BlockErrors.h"
#include "BlockScopes.h"
#include "FragmentCompiler.h"

namespace db::block {

using dialect::Token;
using dialect::TokenKind;

namespace {

// Words opening PL/SQL statements and declarations that the executor does not run. They are named in the
// error so that nobody mistakes them for unknown procedures.
const QStringList kUnsupportedStatements = {
    QStringLiteral("WHILE"),   QStringLiteral("LOOP"),  QStringLiteral("EXIT"),      QStringLiteral("CONTINUE"),
    QStringLiteral("CASE"),    QStringLiteral("RAISE"), QStringLiteral("RETURN"),    QStringLiteral("GOTO"),
    QStringLiteral("OPEN"),    QStringLiteral("FETCH"), QStringLiteral("CLOSE"),     QStringLiteral("EXECUTE"),
    QStringLiteral("SELECT"),  QStringLiteral("WITH"),  QStringLiteral("SAVEPOINT"), QStringLiteral("SET"),
    QStringLiteral("LOCK"),    QStringLiteral("FORALL"), QStringLiteral("PIPE")};
const QStringList kUnsupportedDeclarations = {QStringLiteral("CURSOR"),    QStringLiteral("TYPE"),
                                              QStringLiteral("SUBTYPE"),   QStringLiteral("PROCEDURE"),
                                              QStringLiteral("FUNCTION"),  QStringLiteral("PRAGMA")};

[[noreturn]] void undeclared(const QString &name)
{
    throw DbError(QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name.toUpper()));
}

bool isWordIn(const Token &token, const QStringList &words)
{
    // Bare identifiers alone can match, so a quoted name spelled like one of the words is still a
    // name.
    return token.is(TokenKind::Identifier) && words.contains(token.text, Qt::CaseInsensitive);
}

class Parser {
public:
    Parser(const QString &text, const ProcedureLookup &isProcedure)
        : tokens_(dialect::tokenize(text)), parameterNames_(dialect::parameterNames(text)),
          compiler_(scopes_, parameterNames_), isProcedure_(isProcedure)
    {
        // "BEGIN NULL;" has the tokens BEGIN, blank, NULL and the semicolon, so significant_
        // becomes 0, 2, 3.
        for (int i = 0; i < tokens_.size(); ++i)
            if (!tokens_[i].isTrivia())
                significant_.append(i);
    }

    BlockTree parse()
    {
        BlockTree tree;
        tree.root = parseBlock();
        // Comments and blanks after the last semicolon are not in significant_ and so are allowed;
        // other text is an error.
        if (!atEnd())
            syntaxError(QStringLiteral("the end of the block"));
        tree.parameterNames = parameterNames_;
        // Read after parsing, when the declarations and loops have taken their slots.
        tree.variableCount = scopes_.variableCount();
        tree.recordCount = scopes_.recordCount();
        return tree;
    }

private:
    bool atEnd() const { return position_ >= significant_.size(); }

    const Token &current() const
    {
        // Stands in past the last token: with no text it matches no word or symbol, so callers can
        // test the current token without checking for the end.
        static const Token end{TokenKind::Whitespace, QString()};
        return atEnd() ? end : tokens_[significant_[position_]];
    }

    // On the last token the current one is returned instead of reading out of range.
    const Token &next() const { return position_ + 1 < significant_.size() ? tokens_[significant_[position_ + 1]] : current(); }

    bool atWord(const char *word) const { return current().isWord(QLatin1String(word)); }
    bool atSymbol(const char *symbol) const { return current().isSymbol(QLatin1String(symbol)); }

    void expectWord(const char *word)
    {
        if (!atWord(word))
            syntaxError(QLatin1String(word));
        ++position_;
    }

    void expectSymbol(const char *symbol)
    {
        if (!atSymbol(symbol))
            syntaxError(QStringLiteral("'%1'").arg(QLatin1String(symbol)));
        ++position_;
    }

    // A bare or quoted name, lower-cased.
    QString expectName()
    {
        const Token &token = current();
        if (token.is(TokenKind::Identifier)) {
            ++position_;
            return token.text.toLower();
        }
        if (token.is(TokenKind::QuotedIdentifier)) {
            ++position_;
            // Drops the surrounding quotes. Lower-casing makes "Total" and total the same name.
            return token.text.mid(1, token.text.size() - 2).toLower();
        }
        syntaxError(QStringLiteral("a name"));
    }

    [[noreturn]] void syntaxError(const QString &expected) const
    {
        const QString found = atEnd() ? QStringLiteral("the end of the text") : QStringLiteral("'%1'").arg(current().text);
        throw DbError(QStringLiteral("PL/SQL syntax error: expected %1 but found %2").arg(expected, found));
    }

    // Source text of the significant tokens [from, to), with the blanks and comments between them.
    QString textBetween(int from, int to) const
    {
        const int first = significant_[from];
        // A `to` past the last significant token takes everything up to the end of the text.
        // `from` must be a valid position, which takeUntil ensures by calling only when it has
        // moved.
        const int last = to < significant_.size() ? significant_[to] : int(tokens_.size());
        QString text;
        for (int i = first; i < last; ++i)
            text += tokens_[i].text;
        return text;
    }

    // Moves to the first token outside parentheses and CASE ... END for which `isEnd` holds and returns the
    // text passed over.
    template <typename EndTest>
    QString takeUntil(EndTest isEnd, const QString &expected)
    {
        // The token that ends the text is left as the current one, for the caller to check and
        // step over.
        const int from = position_;
        int depth = 0;
        for (; !atEnd(); ++position_) {
            const Token &token = current();
            // Tested before the depth changes, so that a closing parenthesis at depth 0 can itself
            // be the end. In "SELECT COUNT(*) FROM t)" the first one lowers the depth from 1 to 0
            // and the second ends the query.
            if (depth == 0 && isEnd(token))
                return from < position_ ? textBetween(from, position_) : QString();
            // CASE counts like a parenthesis, so the THEN inside a CASE does not end an IF
            // condition.
            if (token.isSymbol(QLatin1String("(")) || token.isWord(QLatin1String("CASE")))
                ++depth;
            else if ((token.isSymbol(QLatin1String(")")) || token.isWord(QLatin1String("END"))) && depth > 0)
                --depth;
        }
        syntaxError(expected);
    }

    QString takeUntilSemicolon()
    {
        return takeUntil([](const Token &t) { return t.isSymbol(QLatin1String(";")); }, QStringLiteral("';'"));
    }

    BlockNode parseBlock()
    {
        BlockNode block;
        // Opened before the declarations and closed after END, so the block's names are visible in
        // its body and nested blocks but not behind it.
        scopes_.push();
        if (atWord("DECLARE")) {
            ++position_;
            // Also stops at the end of the text, and the missing BEGIN is then reported below.
            while (!atWord("BEGIN") && !atEnd())
                block.declarations.push_back(parseDeclaration());
        }
        expectWord("BEGIN");
        block.body = parseStatements({"END"});
        expectWord("END");
        if (!atSymbol(";"))
            expectName(); // the block's label
        expectSymbol(";");
        scopes_.pop();
        return block;
    }

    Declaration parseDeclaration()
    {
        // Checked before a name is read, because "CURSOR c IS ...;" would otherwise pass as a
        // variable called cursor.
        if (isWordIn(current(), kUnsupportedDeclarations))
            unsupported(current().text.toUpper());
        const QString name = expectName();
        if (atWord("CONSTANT"))
            ++position_;
        // Here the word stands in the place of the type, as in "failed EXCEPTION;".
        if (atWord("EXCEPTION"))
            unsupported(QStringLiteral("EXCEPTION"));
        // The type is checked but not kept in the Declaration. In VARCHAR2(20) the parentheses are
        // passed over as part of it.
        const QString type = takeUntil(
            [](const Token &t) {
                return t.isSymbol(QLatin1String(";")) || t.isSymbol(QLatin1String(":="))
                    || t.isWord(QLatin1String("DEFAULT"));
            },
            QStringLiteral("';'"));
        if (type.isEmpty())
            syntaxError(QStringLiteral("a type"));
        if (type.contains(QLatin1String("%ROWTYPE"), Qt::CaseInsensitive))
            unsupported(QStringLiteral("%ROWTYPE"));
        Declaration declaration;
        if (atSymbol(":=") || atWord("DEFAULT")) {
            ++position_;
            declaration.initialValue = compiler_.compileValues({takeUntilSemicolon()});
        }
        expectSymbol(";");
        // Declared after its initial value is compiled, so in "x NUMBER := x;" the right-hand x
        // cannot mean the new variable.
        declaration.slot = scopes_.declareVariable(name);
        return declaration;
    }

    NodeList parseStatements(std::initializer_list<const char *> stopWords)
    {
        NodeList nodes;
        for (;;) {
            if (atEnd())
                syntaxError(QStringLiteral("END"));
            // The stop word is left for the caller to consume. Testing it before parsing keeps END
            // from being read as a procedure call and allows an empty body.
            for (const char *stop : stopWords)
                if (atWord(stop))
                    return nodes;
            // Caught here because parseStatement would take the word for the name of a procedure.
            if (atWord("EXCEPTION"))
                unsupported(QStringLiteral("EXCEPTION"));
            if (std::optional<Node> node = parseStatement())
                nodes.push_back(std::move(*node));
        }
    }

    // One statement; nothing for NULL;.
    std::optional<Node> parseStatement()
    {
        if (atWord("BEGIN") || atWord("DECLARE"))
            return Node{parseBlock()};
        if (atWord("NULL")) {
            ++position_;
            expectSymbol(";");
            return std::nullopt;
        }
        if (atWord("COMMIT") || atWord("ROLLBACK"))
            return parseTransaction();
        if (atWord("IF"))
            return parseIf();
        if (atWord("FOR"))
            return parseFor();
        if (atWord("INSERT") || atWord("UPDATE") || atWord("DELETE") || atWord("MERGE"))
            return parseSql();
        // Must come before the call branch, which accepts any identifier and would report these
        // words as undeclared procedures.
        if (isWordIn(current(), kUnsupportedStatements))
            unsupported(current().text.toUpper());
        // Looks one token ahead, so only a single name can be assigned to; "rec.field := 1;" goes
        // to parseCall and fails where that expects the semicolon.
        if (next().isSymbol(QLatin1String(":=")))
            return parseAssignment();
        if (current().is(TokenKind::Identifier) || current().is(TokenKind::QuotedIdentifier))
            return parseCall();
        unsupported(current().text);
    }

    Node parseTransaction()
    {
        const bool commit = atWord("COMMIT");
        ++position_;
        if (atWord("WORK"))
            ++position_;
        // WORK has been skipped by now, so "ROLLBACK WORK TO" is caught as well.
        if (!commit && atWord("TO"))
            unsupported(QStringLiteral("ROLLBACK TO SAVEPOINT"));
        expectSymbol(";");
        return Node{TransactionNode{commit}};
    }

    Node parseIf()
    {
        IfNode node;
        do {
            ++position_; // IF or ELSIF
            const QString condition = takeUntil([](const Token &t) { return t.isWord(QLatin1String("THEN")); },
                                                QStringLiteral("THEN"));
            expectWord("THEN");
            Branch branch{compiler_.compileCondition(condition), {}};
            // Nested IFs, loops and blocks consume their own END, so the one that stops this list
            // belongs to this IF. With one ELSIF and an ELSE the node gets two branches, and the
            // ELSE body goes into otherwise.
            branch.body = parseStatements({"ELSIF", "ELSE", "END"});
            node.branches.push_back(std::move(branch));
        } while (atWord("ELSIF"));
        if (atWord("ELSE")) {
            ++position_;
            node.otherwise = parseStatements({"END"});
        }
        expectWord("END");
        expectWord("IF");
        expectSymbol(";");
        return Node{std::move(node)};
    }

    Node parseFor()
    {
        ++position_;
        const QString record = expectName();
        expectWord("IN");
        // A range such as 1..3 or a cursor name has no parenthesis here and is refused by name.
        if (!atSymbol("("))
            unsupported(QStringLiteral("FOR loop over a cursor or a range"));
        ++position_;
        const QString query = takeUntil([](const Token &t) { return t.isSymbol(QLatin1String(")")); },
                                        QStringLiteral("')'"));
        expectSymbol(")");
        expectWord("LOOP");
        ForNode node;
        // Compiled before the record is declared, so the query can use outer records but not the
        // one it fills.
        node.query = compiler_.compile(query);
        scopes_.push();
        node.recordSlot = scopes_.declareRecord(record);
        node.body = parseStatements({"END"});
        // The record's name ends with the body; a loop after this one may use the same name again.
        scopes_.pop();
        expectWord("END");
        expectWord("LOOP");
        expectSymbol(";");
        return Node{std::move(node)};
    }

    Node parseSql()
    {
        // Starts at the INSERT, UPDATE, DELETE or MERGE word itself, which stays in the text; the
        // semicolon does not.
        const QString statement = takeUntilSemicolon();
        expectSymbol(";");
        return Node{SqlNode{compiler_.compile(statement)}};
    }

    Node parseAssignment()
    {
        // A negative slot means that no visible variable has this name. This is settled before the
        // right-hand side is compiled.
        const int slot = scopes_.variableSlot(current().text);
        if (slot < 0)
            undeclared(current().text);
        // Steps over the name and the := together.
        position_ += 2;
        AssignNode node{slot, compiler_.compileValues({takeUntilSemicolon()})};
        expectSymbol(";");
        return Node{std::move(node)};
    }

    Node parseCall()
    {
        QStringList nameParts{expectName()};
        while (atSymbol(".")) {
            ++position_;
            nameParts << expectName();
        }
        // The lookup gets the lower-case name with its dots: PKG.Do_It is looked up as pkg.do_it.
        const QString procedure = nameParts.join(QLatin1Char('.'));
        // A call without parentheses is the same as one with an empty pair.
        const QStringList arguments = atSymbol("(") ? parseArguments() : QStringList();
        expectSymbol(";");
        // Checked while parsing, so an unknown procedure fails before a single statement of the
        // block has run.
        if (!isProcedure_(procedure))
            undeclared(procedure);
        return Node{CallNode{procedure, compiler_.compileValues(arguments)}};
    }

    QStringList parseArguments()
    {
        expectSymbol("(");
        QStringList arguments;
        // takeUntil asks this only at depth 0, so the => of a call nested in an argument is not
        // refused here.
        const auto isArgumentEnd = [](const Token &t) {
            if (t.isSymbol(QLatin1String("=>")))
                unsupported(QStringLiteral("named argument notation (=>)"));
            return t.isSymbol(QLatin1String(",")) || t.isSymbol(QLatin1String(")"));
        };
        if (!atSymbol(")")) {
            for (;;) {
                const QString argument = takeUntil(isArgumentEnd, QStringLiteral("')'"));
                // Refuses the gap in f(1,,2) and the one after the last comma in f(1,).
                if (argument.trimmed().isEmpty())
                    syntaxError(QStringLiteral("an argument"));
                arguments << argument;
                if (!atSymbol(","))
                    break;
                ++position_;
            }
        }
        expectSymbol(")");
        return arguments;
    }

    QVector<Token> tokens_;
    QVector<int> significant_;
    int position_ = 0;
    // Members are initialised in the order declared here, so the names and scopes must stay above
    // compiler_, whose constructor receives both.
    QStringList parameterNames_;
    BlockScopes scopes_;
    FragmentCompiler compiler_;
    // Held by reference, so the lookup must outlive the parser; parseBlock below meets this by
    // using a temporary Parser.
    const ProcedureLookup &isProcedure_;
};

} // namespace

BlockTree parseBlock(const QString &blockText, const ProcedureLookup &isProcedure)
{
    return Parser(blockText, isProcedure).parse();
}

} // namespace db::block
