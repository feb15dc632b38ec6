/*
 * Checks that the SQL tokenizer loses no text, keeps strings, comments and quoted names whole, and
 * finds parameter names only outside them.
 */
#include "db/dialect/SqlTokenizer.h"

#include <gtest/gtest.h>

using namespace db::dialect;

TEST(Tokenizer, JoiningTokensGivesBackTheText)
{
    const QString sql = "select 'it''s' \"A b\" /* c */ -- x\n from t where a = :P1 and b := 1.5e3 || c(+)";
    EXPECT_EQ(join(tokenize(sql)), sql);
}

TEST(Tokenizer, StringsCommentsAndQuotedNamesAreSingleTokens)
{
    const auto tokens = tokenize("'a '' :x' /* :y */ \"z :w\" :v");
    // The blanks between the four items are tokens too, hence seven tokens with the items at even
    // indexes.
    ASSERT_EQ(tokens.size(), 7);
    EXPECT_EQ(tokens[0].kind, TokenKind::String);
    EXPECT_EQ(tokens[2].kind, TokenKind::Comment);
    EXPECT_EQ(tokens[4].kind, TokenKind::QuotedIdentifier);
    EXPECT_EQ(tokens[6].kind, TokenKind::Parameter);
}

TEST(Tokenizer, ParameterNamesAreUniqueAndSkipAssignment)
{
    // :A repeats :a in another case, so only the first spelling stays; :=, the comment and the
    // string add nothing.
    EXPECT_EQ(parameterNames("x := :a + :B + :A + :1 -- :c\n + ':d'"), QStringList({"a", "B", "1"}));
}
