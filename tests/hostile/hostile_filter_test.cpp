// Hostile values through the filter builder: each becomes a literal that finds exactly its own row, or the
// criterion is refused with the builder's message; the list's statement keeps its shape and nothing is written.
#include "HostileFixture.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/search/FilterDialog.h"

namespace {

const QString kBadCriterion = QStringLiteral("Erro no Critério de Seleção!");
const QString kBadDate = QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
const QStringList kOrdering = {QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"CODIGO_PRODUTO\"")};

class HostileFilter : public HostileFixture {
protected:
    // Runs one criterion on the list query with the user confirming; returns whether the filter was applied.
    // A refused date ends the operation, as the builder does.
    bool filter(db::Query &table, const QString &field, const QString &op, const QString &value)
    {
        framework::TF_FiltroGlobal2 dialog;
        db::Query &criteria = dialog.Q_Criterio();
        criteria.append();
        criteria.fieldByName(QStringLiteral("CAMPO")).setValue(field);
        criteria.fieldByName(QStringLiteral("OPERADOR")).setValue(op);
        criteria.fieldByName(QStringLiteral("VALOR1")).setValue(value);
        criteria.post();
        messages.onModal([](QDialog &) { return int(QDialog::Accepted); });
        try {
            dialog.Filtro(table);
        } catch (const db::Abort &) {
            return false;
        }
        return dialog.OK();
    }

    // The list of products, filtered once by the value and then by a plain code: the second filter must work
    // whatever the first held.
    void filterThenFilterAgain(const QString &head, const QString &field, const hostile::HostileValue &value,
                               const std::function<void(db::Query &, bool)> &check)
    {
        SCOPED_TRACE(value.name);
        messages.clear();
        const QStringList statement = QStringList{head, QStringLiteral("/* Clausula WHERE */")} + kOrdering;
        db::Query table(korva::kDataBase, statement);
        table.open();
        const int rows = table.recordCount();
        const qint64 before = writes();
        const bool applied = filter(table, field, QStringLiteral("IGUAL"), value.text);
        ++tried;
        if (!applied) {
            ++refused;
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_TRUE(messages.shownTexts().first() == kBadCriterion || messages.shownTexts().first() == kBadDate)
                << messages.shownTexts().first().toStdString();
            EXPECT_EQ(table.sql().lines(), statement);
            EXPECT_EQ(table.recordCount(), rows);
        }
        check(table, applied);
        messages.clear();
        ASSERT_TRUE(filter(table, QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("IGUAL"), QStringLiteral("9101")));
        EXPECT_EQ(table.sql().lines().mid(table.sql().count() - 4),
                  QStringList({QStringLiteral("WHERE "), QStringLiteral("  \"CODIGO_PRODUTO\" = 9101")}) + kOrdering);
        EXPECT_EQ(writes(), before);
    }

    void TearDown() override
    {
        std::printf("hostile values tried in the filter builder (%s): %d, refused %d\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), tried, refused);
        HostileFixture::TearDown();
    }

    int tried = 0;
    int refused = 0;
};

TEST_F(HostileFilter, ATextColumnFindsExactlyTheRowHoldingTheValue)
{
    const QList<hostile::HostileValue> &values = hostile::hostileValues();
    for (int index = 0; index < values.size(); ++index) {
        filterThenFilterAgain(QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO"),
                              QStringLiteral("DESCRICAO"), values[index], [&](db::Query &table, bool applied) {
                                  ASSERT_TRUE(applied) << messages.shownTexts().join('|').toStdString();
                                  ASSERT_EQ(table.recordCount(), 1);
                                  EXPECT_EQ(table.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asInteger(), codeOf(index));
                                  EXPECT_EQ(table.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                                            hostile::trimmedText(values[index]));
                              });
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_ven.produto")).toInt(), productCount);
}

// Derived columns named like the words a bad number turns into ("-inf", "nan") and holding values that would
// match every row must not be compared with.
TEST_F(HostileFilter, ANumberColumnTakesOnlyFiniteNumbers)
{
    const QString head = QStringLiteral("SELECT * FROM (SELECT CODIGO_PRODUTO, -CODIGO_PRODUTO INF, CODIGO_PRODUTO NAN "
                                        "FROM KORVA_VEN.PRODUTO)");
    for (const hostile::HostileValue &value : hostile::hostileValues())
        filterThenFilterAgain(head, QStringLiteral("CODIGO_PRODUTO"), value, [&](db::Query &table, bool applied) {
            // No product has a code equal to any of the values read as a number.
            if (applied)
                EXPECT_EQ(table.recordCount(), 0) << table.sql().text().toStdString();
            else
                EXPECT_EQ(messages.shownTexts().value(0), kBadCriterion);
        });
    EXPECT_GT(refused, 0);
}

TEST_F(HostileFilter, ADateColumnTakesOnlyValidDates)
{
    const QString head = QStringLiteral("SELECT ID_INVENTARIO CODIGO_PRODUTO, DATA FROM KORVA_PCP.INVENTARIO");
    for (const hostile::HostileValue &value : hostile::hostileValues())
        filterThenFilterAgain(head, QStringLiteral("DATA"), value, [&](db::Query &, bool applied) {
            EXPECT_FALSE(applied) << "a date was taken from " << value.name;
            EXPECT_EQ(messages.shownTexts().value(0), kBadDate);
        });
}

} // namespace
