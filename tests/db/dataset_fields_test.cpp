/*
 * Covers how a query's fields get their types, read back stored values, convert and format them,
 * and keep old values during edits. The tests work on the query and connection of the DatasetTest
 * fixture, whose items table has three rows, the last one with null QTY and MADE. The
 * parameterised suites check one statement or format pattern per case, while the other tests move
 * through open, edit, post and cancel. Expected texts use a decimal comma, dots between thousands
 * and the day before the month.
 */
#include "dataset_fixture.h"

#include "db/DbError.h"

namespace {

using db::FieldType;

// A statement, the type its first column must get and the text that column must show in the first
// row.
struct ColumnCase {
    const char *sql;
    FieldType type;
    const char *firstText;
};

class ColumnTypeTest : public DatasetTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnTypeTest, TypeComesFromDeclarationOrFromValues)
{
    query.sql().setLines({QString::fromLatin1(GetParam().sql)});
    query.open();
    // Comparing type names instead of enum values makes a failed case print a readable word.
    EXPECT_EQ(db::fieldTypeName(query.field(0).type()), db::fieldTypeName(GetParam().type));
    EXPECT_EQ(query.field(0).asString(), QString::fromUtf8(GetParam().firstText));
}

// An expression has no declared type, so its values decide. The 16 characters of substr still read
// as a date and show seconds as 00. The mixed column yields 3, 2 and then 'x'; one text among
// numbers makes it String, which also shows that the first row alone does not settle the type. A
// column of nulls only falls back to String.
INSTANTIATE_TEST_SUITE_P(
    Dataset, ColumnTypeTest,
    ::testing::Values(ColumnCase{"SELECT made FROM items ORDER BY id", FieldType::DateTime, "05/03/2024"},
                      ColumnCase{"SELECT COUNT(*) AS n FROM items", FieldType::Float, "3"},
                      ColumnCase{"SELECT name FROM items ORDER BY id", FieldType::String, "Alpha"},
                      ColumnCase{"SELECT substr(made, 1, 16) AS d FROM items WHERE made IS NOT NULL ORDER BY id DESC",
                                 FieldType::DateTime, "06/03/2024 10:30:00"},
                      ColumnCase{"SELECT id * 2 AS twice FROM items ORDER BY id", FieldType::Float, "2"},
                      ColumnCase{"SELECT qty / 2 AS half FROM items ORDER BY id", FieldType::Float, "0,75"},
                      ColumnCase{"SELECT NULL AS nada FROM items", FieldType::String, ""},
                      ColumnCase{"SELECT CASE WHEN id = 1 THEN 'x' ELSE id END AS mixed FROM items ORDER BY id DESC",
                                 FieldType::String, "3"}));

TEST_F(DatasetTest, NullReadsAsEmptyZeroAndInvalidDate)
{
    query.open();
    query.last();
    const db::Field &qty = query.fieldByName(QStringLiteral("qty"));
    // Null and zero look the same through asFloat and asInteger, so only isNull tells them apart.
    EXPECT_TRUE(qty.isNull());
    EXPECT_EQ(qty.asFloat(), 0);
    EXPECT_EQ(qty.asInteger(), 0);
    EXPECT_EQ(qty.asString(), QString());
    EXPECT_FALSE(query.fieldByName(QStringLiteral("MADE")).asDateTime().isValid());
}

// Later rows matter: their texts and blobs sit further into the buffer the query keeps its rows in.
TEST_F(DatasetTest, StoredValuesOfEveryKindReadBackWithTheirTypes)
{
    connection->executeNative(QStringLiteral("CREATE TABLE kinds (k INTEGER, n INTEGER, t VARCHAR2(20), b BLOB, e VARCHAR2(5));"
                                             "INSERT INTO kinds VALUES (1, 7, 'ação', x'00ff', '');"
                                             "INSERT INTO kinds VALUES (2, NULL, 'Ω2', x'', 'z');"));
    query.sql().setLines({QStringLiteral("SELECT n, t, b, e FROM kinds ORDER BY k")});
    query.open();
    // An empty text comes back as null, as in Oracle, but an empty blob stays a byte array of
    // length zero. The first blob starts with a zero byte, so it reads back whole only if its
    // length is kept and not taken from a terminator.
    const QVariantList expected[] = {
        {qlonglong(7), QStringLiteral("ação"), QByteArray("\0\xff", 2), QVariant()},
        {QVariant(), QStringLiteral("Ω2"), QByteArray(), QStringLiteral("z")},
    };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QVariant value = query.valueAt(row, column);
            // QVariant's == may call numbers of different types equal, so the type is compared on
            // its own.
            EXPECT_EQ(value.typeId(), expected[row][column].typeId()) << "row " << row << ", column " << column;
            EXPECT_EQ(value, expected[row][column]) << "row " << row << ", column " << column;
        }
    }
}

// Equal texts in consecutive rows share their stored bytes; each row still reads its own value, and
// editing one of them leaves the others as they were read.
TEST_F(DatasetTest, RepeatedTextsReadBackRowByRowAndEditingOneKeepsTheOthers)
{
    // The rows put near misses beside real repeats: a shorter prefix ('Alph'), a null between two
    // equal texts and a change of case only ('alpha'). Sharing bytes on a loose comparison would
    // give one of them its neighbour's text.
    connection->executeNative(QStringLiteral("CREATE TABLE names (k INTEGER, a VARCHAR2(20), b VARCHAR2(20));"
                                             "INSERT INTO names VALUES (1, 'Alpha', 'Alpha');"
                                             "INSERT INTO names VALUES (2, 'Alpha', 'Alph');"
                                             "INSERT INTO names VALUES (3, NULL, 'Alpha');"
                                             "INSERT INTO names VALUES (4, 'Alpha', 'alpha');"
                                             "INSERT INTO names VALUES (5, 'Alpha', 'alpha');"));
    query.sql().setLines({QStringLiteral("SELECT k, a, b FROM names ORDER BY k")});
    query.setCachedUpdates(true);
    query.open();
    const QStringList expected[] = {{"Alpha", "Alpha"}, {"Alpha", "Alph"}, {"", "Alpha"}, {"Alpha", "alpha"},
                                    {"Alpha", "alpha"}};
    const auto readBack = [&](int row) {
        return QStringList{query.valueAt(row, 1).toString(), query.valueAt(row, 2).toString()};
    };
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(readBack(row), expected[row]) << "row " << row;
    // toString turns null into an empty text, so readBack alone could not show that the null
    // survived.
    EXPECT_TRUE(query.valueAt(2, 1).isNull());

    // Record numbers count from 1 but valueAt rows from 0, so record 4 is row 3 below.
    query.setRecNo(4);
    query.edit();
    query.fieldByName(QStringLiteral("a")).setValue(QStringLiteral("Beta"));
    query.post();
    EXPECT_EQ(readBack(3), (QStringList{"Beta", "alpha"}));
    // Row 4 held the same two texts as the edited row, so it would change too if the edit wrote
    // into shared bytes.
    EXPECT_EQ(readBack(4), expected[4]);
    EXPECT_EQ(readBack(1), expected[1]);
}

TEST_F(DatasetTest, ConversionsBetweenTextNumbersAndDates)
{
    query.open();
    query.edit();
    db::Field &qty = query.fieldByName(QStringLiteral("QTY"));
    // setAsString reads text as a user types it: the dot groups thousands and the comma marks
    // decimals, giving 1234.5. As an integer that is 1234, not rounded up.
    qty.setAsString(QStringLiteral("1.234,5"));
    EXPECT_EQ(qty.asFloat(), 1234.5);
    EXPECT_EQ(qty.asInteger(), 1234);
    // A text passed to setValue is read with a decimal point instead, so "2.5" is two and a half.
    qty.setValue(QStringLiteral("2.5"));
    EXPECT_EQ(qty.asFloat(), 2.5);
    qty.setValue(true);
    EXPECT_EQ(qty.asFloat(), 1);
    EXPECT_TRUE(qty.asBoolean());
    db::Field &made = query.fieldByName(QStringLiteral("MADE"));
    // Day and month may have one digit, and the seconds left out count as 0.
    made.setAsString(QStringLiteral("7/3/2024 08:15"));
    EXPECT_EQ(made.asDateTime(), QDateTime(QDate(2024, 3, 7), QTime(8, 15)));
    // Setting an empty text clears the field to null and is not a conversion error.
    made.setAsString(QString());
    EXPECT_TRUE(made.isNull());

    try {
        qty.setAsString(QStringLiteral("abc"));
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'abc' is not a valid floating point value"));
    }
    // A day the month does not have is refused, not carried over into March.
    EXPECT_THROW(made.setAsString(QStringLiteral("31/02/2024")), db::DbError);
    EXPECT_THROW(query.fieldByName(QStringLiteral("NAME")).asFloat(), db::DbError);
}

TEST_F(DatasetTest, FieldErrorsAreExplicit)
{
    query.open();
    try {
        query.fieldByName(QStringLiteral("nope"));
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field 'nope' not found"));
    }
    // findField answers an unknown name with a null pointer, where fieldByName throws.
    EXPECT_EQ(query.findField(QStringLiteral("nope")), nullptr);
    try {
        query.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("x"));
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Dataset not in edit or insert mode"));
    }
    query.fieldByName(QStringLiteral("ID")).setReadOnly(true);
    // Edit mode is needed here so that the error comes from the read-only flag and not from the
    // dataset's state.
    query.edit();
    EXPECT_THROW(query.fieldByName(QStringLiteral("ID")).setValue(4), db::DbError);
}

TEST_F(DatasetTest, OldValueIsTheValueReadFromTheDatabase)
{
    query.setCachedUpdates(true);
    query.open();
    // This reference is used through edit, post, cancel and insert, so the field object must stay
    // the same while the current row changes.
    db::Field &qty = query.fieldByName(QStringLiteral("QTY"));
    query.edit();
    EXPECT_FALSE(qty.isModified());
    qty.setValue(9);
    EXPECT_TRUE(qty.isModified());
    EXPECT_EQ(qty.value().toDouble(), 9);
    EXPECT_EQ(qty.oldValue().toDouble(), 1.5);
    query.post();
    // The second edit starts from the posted 9, but the old value remains 1.5, since nothing newer
    // was read from the database.
    query.edit();
    qty.setValue(10);
    EXPECT_EQ(qty.oldValue().toDouble(), 1.5) << "still the database's value after a cached post";
    query.cancel();
    // Cancel drops only the edit since the last post: back to 9, not to 1.5.
    EXPECT_EQ(qty.value().toDouble(), 9);

    // A new row has no counterpart in the database, so its old value is null.
    query.insert();
    EXPECT_TRUE(db::isNull(qty.oldValue()));
    EXPECT_TRUE(qty.isNull());
}

struct NumberFormatCase {
    double value;
    const char *pattern;
    const char *expected;
};

class NumberFormatTest : public DatasetTest, public ::testing::WithParamInterface<NumberFormatCase> {};

TEST_P(NumberFormatTest, FormatsLikeTheClassicPatterns)
{
    EXPECT_EQ(db::formatNumber(GetParam().value, QString::fromUtf8(GetParam().pattern)),
              QString::fromUtf8(GetParam().expected));
}

// A comma in the pattern turns on grouping and the dot places the decimals, so 1234.5 with
// ",0.000" gives 1.234,500. Zeros force digits (7 with ",00" gives 07), while # drops needless
// ones (2 with "0.##" gives 2). Semicolons part the forms for positive, negative and zero; the
// negative form brings its own sign, so -5 gives (5). A value that rounds to zero loses its minus,
// and an empty pattern gives plain ungrouped text.
INSTANTIATE_TEST_SUITE_P(Dataset, NumberFormatTest,
                         ::testing::Values(NumberFormatCase{1234.5, ",0.000", "1.234,500"},
                                           NumberFormatCase{1234.5, ",#0.00", "1.234,50"},
                                           NumberFormatCase{0.5, ",#0.00", "0,50"},
                                           NumberFormatCase{7, ",00", "07"},
                                           NumberFormatCase{1234567, ",0", "1.234.567"},
                                           NumberFormatCase{12.6, "0", "13"},
                                           NumberFormatCase{-1234.5, ",0.00", "-1.234,50"},
                                           NumberFormatCase{-0.001, "0.00", "0,00"},
                                           NumberFormatCase{1.5, "0.##", "1,5"},
                                           NumberFormatCase{2, "0.##", "2"},
                                           NumberFormatCase{-5, "0;(0);'zero'", "(5)"},
                                           NumberFormatCase{0, "0;(0);'zero'", "zero"},
                                           NumberFormatCase{1234.5, "R$ ,0.00", "R$ 1.234,50"},
                                           NumberFormatCase{1234.5, "", "1234,5"}));

struct DateFormatCase {
    QDateTime value;
    const char *pattern;
    const char *expected;
};

class DateFormatTest : public DatasetTest, public ::testing::WithParamInterface<DateFormatCase> {};

TEST_P(DateFormatTest, FormatsLikeTheClassicPatterns)
{
    EXPECT_EQ(db::formatDateTime(GetParam().value, QString::fromUtf8(GetParam().pattern)),
              QString::fromUtf8(GetParam().expected));
}

// Day, month, minute and second have one digit each, so padded and unpadded forms give different
// texts.
const QDateTime kAfternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
const QDateTime kMidnight(QDate(2024, 3, 5), QTime(0, 0));

// "mm" is the month, except after "hh", where it means minutes: "hh:mm" gives 14:07, not 14:03.
// "nn" is minutes, and quoted text is copied as it stands. An empty pattern shows the time only
// when it is not midnight.
INSTANTIATE_TEST_SUITE_P(Dataset, DateFormatTest,
                         ::testing::Values(DateFormatCase{kAfternoon, "dd/mm/yyyy", "05/03/2024"},
                                           DateFormatCase{kAfternoon, "dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
                                           DateFormatCase{kAfternoon, "hh:mm", "14:07"},
                                           DateFormatCase{kAfternoon, "d/m/yy", "5/3/24"},
                                           DateFormatCase{kAfternoon, "yyyy-mm-dd 'at' hh", "2024-03-05 at 14"},
                                           DateFormatCase{kAfternoon, "", "05/03/2024 14:07:09"},
                                           DateFormatCase{kMidnight, "", "05/03/2024"}));

TEST_F(DatasetTest, DisplayTextFollowsFieldFormatsAndSurvivesReopen)
{
    query.open();
    db::Field &qty = query.fieldByName(QStringLiteral("QTY"));
    qty.setDisplayFormat(QStringLiteral(",0.000"));
    query.fieldByName(QStringLiteral("MADE")).setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    query.close();
    query.open();
    query.next();
    // Reopening keeps the same field objects, so references and formats set earlier remain valid.
    EXPECT_EQ(&query.fieldByName(QStringLiteral("QTY")), &qty);
    // The second row's 2 shows as 2 with three decimals, not as two thousand; the text for editing
    // ignores the display format.
    EXPECT_EQ(qty.displayText(), QStringLiteral("2,000"));
    EXPECT_EQ(qty.editText(), QStringLiteral("2"));
    EXPECT_EQ(query.fieldByName(QStringLiteral("MADE")).displayText(), QStringLiteral("06/03/2024 10:30"));
    query.last();
    // A null shows as empty text even with a number format set, not as 0,000.
    EXPECT_EQ(qty.displayText(), QString());
}

} // namespace
