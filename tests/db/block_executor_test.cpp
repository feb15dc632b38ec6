/*
 * Checks how PL/SQL blocks are recognised, prepared and run on a SQLite connection. The tests
 * start from the same three items and a recorder for one procedure, so effects are read either
 * from the table or from the recorded argument lists. Preparing a block is tested apart from
 * running it, because unknown procedures, unsupported constructs and malformed text must be
 * refused before a statement has touched the data. The later tests cover transactions, which a
 * block can end but which a failing block leaves open.
 */
#include "block_fixture.h"

#include "db/DbError.h"
#include "db/block/BlockExecutor.h"

#include <QDateTime>

using db::DbError;

namespace {

const QString kRecorder = QStringLiteral("plant.pkg.record");

// Adds the item table and the recorder to the base fixture. run prepares and executes in one call,
// while prepareError stops after preparation.
class BlockExecutorTest : public BlockTest {
protected:
    void SetUp() override
    {
        connection->executeNative("CREATE TABLE items (id INTEGER, name TEXT, qty NUMBER)");
        // Later expectations rest on these rows: the quantities add up to 23, and two of them
        // exceed 6.
        connection->executeNative("INSERT INTO items VALUES (1, 'bolt', 5), (2, 'nut', 7), (3, 'gear', 11)");
        recordCalls(kRecorder);
    }

    qint64 run(const QString &block, const QVariantMap &parameters = {})
    {
        return connection->execute(block, parameters);
    }

    QVector<QVariantList> recorded() const { return calls.value(kRecorder); }
    int itemCount() { return nativeValue("SELECT count(*) FROM items").toInt(); }

    // The message of the DbError the block raises when prepared.
    QString prepareError(const QString &block)
    {
        try {
            connection->prepare(block);
        } catch (const DbError &error) {
            return error.message();
        }
        // A fixed text rather than an empty one, so that an error with an empty message is still
        // told apart from success.
        return QStringLiteral("no error");
    }
};

TEST_F(BlockExecutorTest, RecognisesBlocksAfterBlanksAndComments)
{
    // The leading keyword alone decides: " BEGIN " counts although it is no complete block,
    // "BEGINNING" does not because the word goes on, and a BEGIN inside a literal is ignored.
    const struct {
        const char *sql;
        bool block;
    } cases[] = {
        {"BEGIN NULL; END;", true},
        {"  -- header\n /* note */ declare v number; begin null; end;", true},
        {" BEGIN ", true},
        {"BEGINNING", false},
        {"SELECT 'BEGIN' FROM dual", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::block::isAnonymousBlock(c.sql), c.block) << c.sql;
}

TEST_F(BlockExecutorTest, IfRunsTheFirstBranchWhoseConditionHolds)
{
    // For choice 3 the first comparison fails and the CASE yields 'y', so the second branch runs.
    // A null choice matches neither the comparison nor the IN list, the CASE yields 'n', and ELSE
    // is taken.
    const QString block = "BEGIN\n"
                          "  IF :choice = 1 THEN\n"
                          "    plant.pkg.record('first');\n"
                          "  ELSIF CASE WHEN :choice IN (2, 3) THEN 'y' ELSE 'n' END = 'y' THEN\n"
                          "    plant.pkg.record('second');\n"
                          "  ELSE\n"
                          "    plant.pkg.record('otherwise');\n"
                          "  END IF;\n"
                          "END;";
    const struct {
        QVariant choice;
        const char *branch;
    } cases[] = {{1, "first"}, {3, "second"}, {9, "otherwise"}, {QVariant(), "otherwise"}};
    for (const auto &c : cases) {
        // Emptied for each case, so that a size of one means exactly one branch ran this time.
        calls.clear();
        run(block, {{"choice", c.choice}});
        ASSERT_EQ(recorded().size(), 1) << c.choice.toString().toStdString();
        EXPECT_EQ(recorded()[0].value(0).toString(), c.branch) << c.choice.toString().toStdString();
    }
}

TEST_F(BlockExecutorTest, ProcedureReceivesItsArgumentsEvaluatedInOrder)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 30));
    // Covers a bound number, a doubled quote, arithmetic, concatenation, a date and two kinds of
    // null in one call.
    run("BEGIN plant.pkg.record(:amount, 'it''s', 2 * 21, 'a' || :suffix, :when, NULL, :empty); END;",
        {{"amount", 1.5}, {"suffix", "b"}, {"when", when}, {"empty", QString()}});
    ASSERT_EQ(recorded().size(), 1);
    const QVariantList arguments = recorded()[0];
    ASSERT_EQ(arguments.size(), 7);
    EXPECT_EQ(arguments[0].toDouble(), 1.5);
    EXPECT_EQ(arguments[1].toString(), "it's");
    EXPECT_EQ(arguments[2].toInt(), 42);
    EXPECT_EQ(arguments[3].toString(), "ab");
    // The type is checked as well as the value, since a date passed on as text could still convert
    // back to the same moment.
    EXPECT_EQ(arguments[4].typeId(), QMetaType::QDateTime);
    EXPECT_EQ(arguments[4].toDateTime(), when);
    EXPECT_FALSE(arguments[5].isValid());
    // A bound empty string arrives as null, as in Oracle, and is therefore indistinguishable from
    // the literal NULL before it.
    EXPECT_FALSE(arguments[6].isValid());
}

// Calls laid out as the plug-in and the host's console write them: blanks and line breaks (also CR LF)
// around names and arguments, parameters on the next line, quoted literals.
TEST_F(BlockExecutorTest, ProcedureCallsOfEveryLayoutReceiveTheirArguments)
{
    const struct {
        QString block;
        QVariantMap parameters;
        QString procedure;
        QVariantList arguments;
    } cases[] = {
        {"BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", {{"empresa", 3.0}}, "korva.pkg_korva.set_empresa", {3.0}},
        {"BEGIN KORVA.SET_NLS_PARAMETERS; END;", {}, "korva.set_nls_parameters", {}},
        {"BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;", {},
         "korva_fis.pkg_inconsistencia_contabil.grava_inconsistencia", {}},
        {"BEGIN\n  KORVA_PCP.PKG_INVENTARIO.GERA_TEMP_CONTAGEM_ENDERECO(:P_ID_INVENTARIO,    \n:P_NUMERO_CONTAGEM); \n"
         "  COMMIT;\nEND;",
         {{"P_ID_INVENTARIO", 7.0}, {"P_NUMERO_CONTAGEM", 2.0}},
         "korva_pcp.pkg_inventario.gera_temp_contagem_endereco",
         {7.0, 2.0}},
        {" BEGIN\r\n   korva_pcp.pkg_controle_cont_inventario.insere_inventario_produto(:id_inventario); \r\n COMMIT;\r\n"
         " END;",
         {{"id_inventario", 7.0}},
         "korva_pcp.pkg_controle_cont_inventario.insere_inventario_produto",
         {7.0}},
        {" BEGIN \n   KORVA_MAT.PKG_INTEGRACAO.ENVIA_INVENTARIO(\n'15','D');\nEND;", {},
         "korva_mat.pkg_integracao.envia_inventario", {"15", "D"}},
        {" BEGIN \n   KORVA_MAT.PKG_INTEGRACAO.ENVIA_RECLASSIFICACAO(\n'O''Brien','A','12,5');\nEND;", {},
         "korva_mat.pkg_integracao.envia_reclassificacao", {"O'Brien", "A", "12,5"}},
    };
    for (const auto &c : cases) {
        calls.clear();
        // Registered before the run, because a block that names an unknown procedure does not get
        // past preparation. The names are in lower case while several blocks use upper case, so
        // the match must ignore case.
        recordCalls(c.procedure);
        run(c.block, c.parameters);
        ASSERT_EQ(calls.value(c.procedure).size(), 1) << c.block.toStdString();
        // Quoted arguments stay text: '12,5' is not turned into a number, and 'O''Brien' loses
        // just the doubled quote.
        EXPECT_EQ(calls.value(c.procedure)[0], c.arguments) << c.block.toStdString();
    }
}

// The bare name and the empty parentheses must both give an empty argument list, not a list
// holding one null.
TEST_F(BlockExecutorTest, ProcedureWithoutArgumentsIsCalledWithNone)
{
    run("BEGIN  plant.pkg.record;END;");
    run("BEGIN plant.pkg.record(); END;");
    ASSERT_EQ(recorded().size(), 2);
    EXPECT_TRUE(recorded()[0].isEmpty());
    EXPECT_TRUE(recorded()[1].isEmpty());
}

TEST_F(BlockExecutorTest, UnknownProcedureFailsBeforeAnythingRuns)
{
    // The block is prepared and never stepped. The DELETE stands before the unknown call, so the
    // three remaining rows show that preparation resolves names without running what precedes
    // them. The error gives the name in upper case although the block has it in lower case.
    EXPECT_NE(prepareError("BEGIN DELETE FROM items; plant.pkg.missing(1); END;").indexOf("PLANT.PKG.MISSING"), -1);
    EXPECT_EQ(itemCount(), 3);
}

TEST_F(BlockExecutorTest, RowCountIsThatOfTheLastDmlStatement)
{
    // Before any DML the row count is null. The update touches ids 1 and 2, so the count is 2 and
    // the IF deletes id 3. That last statement affects one row, which is the result of the run,
    // and two items remain.
    const qint64 affected = run("BEGIN\n"
                                "  plant.pkg.record(SQL%ROWCOUNT);\n"
                                "  UPDATE items SET qty = qty + 1 WHERE id <= 2;\n"
                                "  plant.pkg.record(sql%rowcount);\n"
                                "  IF SQL%ROWCOUNT = 2 THEN\n"
                                "    DELETE FROM items WHERE id = 3;\n"
                                "  END IF;\n"
                                "END;");
    ASSERT_EQ(recorded().size(), 2);
    EXPECT_FALSE(recorded()[0].value(0).isValid());
    EXPECT_EQ(recorded()[1].value(0).toInt(), 2);
    EXPECT_EQ(itemCount(), 2);
    EXPECT_EQ(affected, 1);
}

TEST_F(BlockExecutorTest, ForLoopRunsItsBodyForEveryRowFetchedBeforehand)
{
    // Rows 2 and 3 pass the minimum of 6, and the copies get ids 12 and 13. The copies have the
    // same quantities and would match the query too, so exactly two calls show that the loop does
    // not pick up its own inserts. The fields are written in differing case on purpose.
    run("BEGIN\n"
        "  FOR r_item IN (SELECT id, name AS Item_Name, qty FROM items WHERE qty > :minimum ORDER BY id) LOOP\n"
        "    INSERT INTO items (id, name, qty) VALUES (r_item.ID + 10, r_item.item_name || '-copy', r_item.qty);\n"
        "    plant.pkg.record(R_ITEM.item_name, SQL%ROWCOUNT);\n"
        "  END LOOP;\n"
        "END;",
        {{"minimum", 6}});
    ASSERT_EQ(recorded().size(), 2);
    EXPECT_EQ(recorded()[0], (QVariantList{"nut", 1}));
    EXPECT_EQ(recorded()[1], (QVariantList{"gear", 1}));
    // The inner query sorts first, because group_concat by itself promises no order.
    EXPECT_EQ(nativeValue("SELECT group_concat(name, ',') FROM (SELECT name FROM items WHERE id > 10 ORDER BY id)")
                  .toString(),
              "nut-copy,gear-copy");
}

TEST_F(BlockExecutorTest, NestedLoopsSeeTheirOwnAndOuterRecords)
{
    // The inner query uses the outer record as a value: id 1 is followed by nut and gear, id 2 by
    // gear alone, which makes three calls in that order.
    run("BEGIN\n"
        "  FOR outer_row IN (SELECT id FROM items WHERE id <= 2 ORDER BY id) LOOP\n"
        "    FOR inner_row IN (SELECT name FROM items WHERE id > outer_row.id ORDER BY id) LOOP\n"
        "      plant.pkg.record(outer_row.id, inner_row.name);\n"
        "    END LOOP;\n"
        "  END LOOP;\n"
        "END;");
    EXPECT_EQ(recorded(), (QVector<QVariantList>{{1, "nut"}, {1, "gear"}, {2, "gear"}}));
}

TEST_F(BlockExecutorTest, MissingRecordFieldFailsNamingIt)
{
    try {
        // The query itself is valid, so the failure comes from the record field. The message names
        // it in upper case, and no call is recorded because the argument could not be evaluated.
        run("BEGIN FOR r IN (SELECT id FROM items) LOOP plant.pkg.record(r.missing_column); END LOOP; END;");
        FAIL() << "no error";
    } catch (const DbError &error) {
        EXPECT_NE(error.message().indexOf("MISSING_COLUMN"), -1) << error.message().toStdString();
    }
    EXPECT_TRUE(recorded().isEmpty());
}

TEST_F(BlockExecutorTest, DeclaredVariablesStartAfreshOnEveryRun)
{
    // One prepared statement is run twice. If variables survived the reset, the second total would
    // be 46 instead of 23, and the first call of the second run would receive 'total' instead of
    // null.
    auto statement = connection->prepare("DECLARE\n"
                                         "  v_total NUMBER(10,2) := 0;\n"
                                         "  v_label VARCHAR2(20);\n"
                                         "BEGIN\n"
                                         "  plant.pkg.record(v_label);\n"
                                         "  FOR r IN (SELECT qty FROM items) LOOP\n"
                                         "    v_total := v_total + r.qty;\n"
                                         "  END LOOP;\n"
                                         "  v_label := 'total';\n"
                                         "  UPDATE items SET name = v_label WHERE id = 1;\n"
                                         "  plant.pkg.record(v_total, v_label);\n"
                                         "END;");
    // A block delivers no rows, so step returns false even when it succeeds.
    EXPECT_FALSE(statement->step());
    statement->reset();
    EXPECT_FALSE(statement->step());
    ASSERT_EQ(recorded().size(), 4);
    // Two calls are recorded per run, so the runs begin at positions 0 and 2.
    for (int run : {0, 2}) {
        EXPECT_FALSE(recorded()[run].value(0).isValid());
        EXPECT_EQ(recorded()[run + 1], (QVariantList{23, "total"}));
    }
    EXPECT_EQ(nativeValue("SELECT name FROM items WHERE id = 1").toString(), "total");
}

TEST_F(BlockExecutorTest, InnerDeclarationHidesOuterVariable)
{
    // The inner v is 2 for its own block alone; after that block's END the outer v is visible
    // again with its value 1.
    run("DECLARE v NUMBER := 1;\n"
        "BEGIN\n"
        "  DECLARE v NUMBER := 2; BEGIN plant.pkg.record(v); END;\n"
        "  plant.pkg.record(v);\n"
        "END;");
    EXPECT_EQ(recorded(), (QVector<QVariantList>{{2}, {1}}));
}

TEST_F(BlockExecutorTest, ListsOnlyItsOwnBindParametersAndRunsOncePerReset)
{
    auto statement = connection->prepare(
        "DECLARE v NUMBER := 5; BEGIN plant.pkg.record(v + :block_value_1, :Other); END;");
    // The declared variable v is not listed, and the names keep the spelling used in the block.
    EXPECT_EQ(statement->parameterNames(), (QStringList{"block_value_1", "Other"}));
    EXPECT_EQ(statement->columnCount(), 0);
    // Binding ignores case and accepts a leading colon, as these two calls show.
    statement->bind("BLOCK_VALUE_1", 1);
    statement->bind(":other", "x");
    EXPECT_FALSE(statement->step());
    // The second step without a reset must not run the block again, or a third call would be
    // recorded.
    EXPECT_FALSE(statement->step());
    statement->reset();
    // The other parameter is not bound again and keeps "x" across the reset. The sums are 5 + 1 =
    // 6 and then 5 + 2 = 7.
    statement->bind("block_value_1", 2);
    EXPECT_FALSE(statement->step());
    EXPECT_EQ(recorded(), (QVector<QVariantList>{{6, "x"}, {7, "x"}}));
}

TEST_F(BlockExecutorTest, CommitEndsTheConnectionsTransaction)
{
    connection->startTransaction();
    run("BEGIN INSERT INTO items (id, name, qty) VALUES (4, 'pin', 1); COMMIT; END;");
    EXPECT_FALSE(connection->inTransaction());
    // A second connection to the same file sees committed rows only, so a count of 4 shows that
    // the COMMIT inside the block reached the database.
    auto other = db::SqliteConnection::open(dir.file("plant.db"));
    EXPECT_EQ(other->scalarNative("SELECT count(*) FROM items").toInt(), 4);
}

TEST_F(BlockExecutorTest, RollbackUndoesTheWholeTransaction)
{
    connection->startTransaction();
    // Inserted outside the block but within the same transaction. ROLLBACK WORK must undo this row
    // as well as the block's DELETE, which brings the count back to the original 3.
    connection->executeNative("INSERT INTO items VALUES (4, 'pin', 1)");
    run("BEGIN DELETE FROM items; ROLLBACK WORK; END;");
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(itemCount(), 3);
}

TEST_F(BlockExecutorTest, CommitAndRollbackWithoutTransactionChangeNothing)
{
    // Without an open transaction the update takes effect at once. Neither COMMIT nor ROLLBACK
    // raises an error, and the later ROLLBACK does not bring the old quantity back.
    run("BEGIN UPDATE items SET qty = 0 WHERE id = 1; COMMIT; NULL; ROLLBACK; END;");
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(nativeValue("SELECT qty FROM items WHERE id = 1").toInt(), 0);
}

TEST_F(BlockExecutorTest, FailureLeavesEarlierStatementsInTheTransaction)
{
    connection->startTransaction();
    // The first delete succeeds, the insert fails, and the call after it is not reached.
    EXPECT_THROW(run("BEGIN\n"
                     "  DELETE FROM items WHERE id = 1;\n"
                     "  INSERT INTO no_such_table VALUES (1);\n"
                     "  plant.pkg.record('after');\n"
                     "END;"),
                 DbError);
    // The block does not roll back on its own: the transaction stays open with two items left, and
    // the caller decides whether to keep or undo the delete.
    EXPECT_TRUE(connection->inTransaction());
    EXPECT_EQ(itemCount(), 2);
    EXPECT_TRUE(recorded().isEmpty());
}

TEST_F(BlockExecutorTest, UnsupportedConstructsAreNamedWhenPrepared)
{
    // The second column is the wording expected in the message, which need not be the text of the
    // block: a numeric range is reported as "FOR loop", and ROLLBACK TO as SAVEPOINT.
    const struct {
        const char *block;
        const char *construct;
    } cases[] = {
        {"BEGIN WHILE 1 = 1 LOOP NULL; END LOOP; END;", "WHILE"},
        {"BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; END;", "EXCEPTION"},
        {"DECLARE e_failed EXCEPTION; BEGIN NULL; END;", "EXCEPTION"},
        {"DECLARE CURSOR c IS SELECT id FROM items; BEGIN NULL; END;", "CURSOR"},
        {"DECLARE r items%ROWTYPE; BEGIN NULL; END;", "%ROWTYPE"},
        {"BEGIN EXECUTE IMMEDIATE 'DELETE FROM items'; END;", "EXECUTE"},
        {"BEGIN raise; END;", "RAISE"},
        {"BEGIN SELECT qty INTO :qty FROM items WHERE id = 1; END;", "SELECT"},
        {"BEGIN FOR i IN 1..3 LOOP NULL; END LOOP; END;", "FOR loop"},
        {"BEGIN plant.pkg.record(p_value => 1); END;", "=>"},
        {"BEGIN UPDATE items SET qty = 0; IF SQL%FOUND THEN NULL; END IF; END;", "SQL%FOUND"},
        {"BEGIN ROLLBACK TO before_update; END;", "SAVEPOINT"},
    };
    for (const auto &c : cases) {
        const QString message = prepareError(c.block);
        // The common prefix separates a construct that is recognised but not supported from an
        // ordinary syntax error.
        EXPECT_TRUE(message.startsWith("Unsupported PL/SQL construct")) << message.toStdString();
        EXPECT_NE(message.indexOf(c.construct), -1) << message.toStdString();
    }
}

TEST_F(BlockExecutorTest, MalformedBlocksFailWhenPrepared)
{
    // In order: no final semicolon, no END, no END IF, an unclosed argument list, a trailing
    // comma, text after the block's end, and an assignment to an undeclared name.
    const char *blocks[] = {
        "BEGIN NULL; END",
        "BEGIN NULL;",
        "BEGIN IF 1 = 1 THEN NULL; END; END;",
        "BEGIN plant.pkg.record(1; END;",
        "BEGIN plant.pkg.record(1,); END;",
        "BEGIN NULL; END; DELETE FROM items;",
        "BEGIN v_undeclared := 1; END;",
    };
    for (const char *block : blocks)
        EXPECT_NE(prepareError(block), "no error") << block;
    // One of the blocks carries a DELETE after its END; the unchanged count shows that it was
    // refused as a whole rather than run in part.
    EXPECT_EQ(itemCount(), 3);
}

} // namespace
