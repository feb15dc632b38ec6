/*
 * Drives the dialog that adds a warehouse's addresses to a pending inventory, chosen by chamber
 * and optionally narrowed by street, column and further components. The fixture creates the
 * inventory, opens a header query on it and builds the dialog on that query. Each test adjusts the
 * plant, queues a script with whenModal() and then calls run(), which shows the dialog while the
 * script types, confirms or leaves. The outcome is read from the messages shown, the state of the
 * fields and the address rows in the database. The script has to be queued before run(), and must
 * close the dialog itself.
 */
#include "framework/FormsFixture.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/search/OrderedSearchDialog.h"
#include "inventory/detail/AddressInclusionDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The fields that depend on the chamber. E_Camara is left out because it stays usable when these
// are switched off.
const QStringList kComponents = {QStringLiteral("E_Rua"), QStringLiteral("E_Coluna"), QStringLiteral("E_Nivel"),
                                 QStringLiteral("E_Apto")};
const QString kInvalidChamber = QStringLiteral("Câmara inválida ou não cadastrada.");
// The inner quotation marks are part of the message and are compared too.
const QString kChamberRequired =
    QStringLiteral("\"Atenção! Para confirmar a operação é necessário pelo menos a Câmara ser informada!\"");

// A fresh pending address inventory of a warehouse with chambers, and the dialog opened on it as the detail
// window opens it: inside a transaction the caller started. The operation has no own address unless a
// test gives it one.
class AddressInclusion : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        // Taken from an unfinished inventory whose operation counts by address, which ties the
        // warehouse to address counting.
        warehouse = scalar("select min(i.codigo_almoxarifado) from korva_pcp.inventario i"
                           "  join korva_pcp.operacao_inventario o on o.codigo_operacao = i.codigo_operacao"
                           " where o.realizar_contagem_endereco = 1 and i.situacao < 2").toLongLong();
        operation = scalar("select min(codigo_operacao) from korva_pcp.operacao_inventario"
                           " where realizar_contagem_endereco = 1 and ativo = 1").toLongLong();
        // min() over no rows gives null, which toLongLong() turns into 0, so these checks stop the
        // setup when the plant has no suitable warehouse or operation.
        ASSERT_GT(warehouse, 0);
        ASSERT_GT(operation, 0);
        // The search leaves out the operation's own address, so one set by the plant would change
        // which chambers are offered.
        connection->execute("update korva_pcp.operacao_inventario set id_endereco_almoxarifado = null"
                            " where codigo_operacao = :o", {{"o", operation}});
        inventory = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
        connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                            " tipo_operacao, codigo_operacao) values (:i, sysdate, :w, 0, 'I', :o)",
                            {{"i", inventory}, {"w", warehouse}, {"o", operation}});
        header = std::make_unique<db::Query>(
            korva::kDataBase,
            QStringList{"select id_inventario, codigo_almoxarifado, codigo_operacao from korva_pcp.inventario",
                        " where id_inventario = :id"});
        // The parameter has to be set before open(), and the query has to be open before the
        // dialog is built on it.
        header->param("id").setAsInteger(inventory);
        header->open();
        dialog = std::make_unique<inventory::TF_InventarioDetalheIncluirEndereco>(*header);
    }
    void TearDown() override
    {
        // The dialog was given a reference to the header query, so it is destroyed first.
        dialog.reset();
        header.reset();
        FormsFixture::TearDown();
    }

    // Returns once the dialog has closed; the script queued with whenModal() runs in between.
    void run() { ui::MessageService::instance().runModal(*dialog); }

    // Returns null for an unknown name, and the callers do not check for it.
    QLineEdit *edit(const QString &name) { return dialog->findChild<QLineEdit *>(name); }
    QLineEdit *chamberEdit() { return edit(QStringLiteral("E_Camara")); }
    QString chamberLabel() { return dialog->findChild<QLabel *>(QStringLiteral("L_DescricaoCamara"))->text(); }
    void confirm() { dialog->B_Grava()->click(); }

    // Types into the chamber field as the user does (keys the field refuses have no effect) and leaves it.
    void typeChamber(const QString &keys)
    {
        chamberEdit()->setFocus();
        chamberEdit()->selectAll();
        // Emptying the field first matters when every key is refused: typing "ab" over "1" must
        // leave an empty field, not the old code.
        QTest::keyClick(chamberEdit(), Qt::Key_Backspace);
        QTest::keyClicks(chamberEdit(), keys);
    }
    void leaveChamber(const QString &keys)
    {
        typeChamber(keys);
        // Losing the focus is what starts the check of the code. Tests that need an unchecked code
        // call typeChamber() alone.
        chamberEdit()->clearFocus();
    }
    // Adds to the text already there and does not move the focus, so the chamber's exit check is
    // not set off by it.
    void type(const QString &field, const QString &keys) { QTest::keyClicks(edit(field), keys); }

    // Looks at the background as well as the enabled state, because a newly opened dialog has
    // components that are enabled but painted as not applicable. Those are neither usable() nor
    // unusable().
    bool usable(const QString &field)
    {
        QLineEdit *component = edit(field);
        return component->isEnabled() && component->palette().color(QPalette::Base) == dialog->palette().color(QPalette::Base);
    }
    // Cleared, disabled and painted in the button face.
    bool unusable(const QString &field)
    {
        QLineEdit *component = edit(field);
        return !component->isEnabled() && component->text().isEmpty()
               && component->palette().color(QPalette::Base) == dialog->palette().color(QPalette::Button);
    }
    bool allComponentsUnusable()
    {
        return std::all_of(kComponents.begin(), kComponents.end(), [this](const QString &field) { return unusable(field); });
    }

    // Looks a chamber up by code, counting only chambers with at least one address in this
    // warehouse, active or not. Returns 0 when there is none, since min() then gives null.
    qint64 chamberId(int code)
    {
        return connection
            ->scalar("select min(c.id_camara) from korva_mat.camara c where c.codigo_camara = :c and exists"
                     " (select 1 from korva_mat.endereco_almoxarifado e where e.id_camara = c.id_camara"
                     "   and e.codigo_almoxarifado = :w)",
                     {{"c", code}, {"w", warehouse}})
            .toLongLong();
    }
    // Empty when the code has no chamber in this warehouse, because the id looked up is then 0.
    QString chamberDescription(int code)
    {
        return connection->scalar("select descricao from korva_mat.camara where id_camara = :c", {{"c", chamberId(code)}})
            .toString();
    }
    // Runs a query with named parameters and returns its first column in row order. Lists are
    // compared element by element, so the statements passed in sort their rows.
    QList<qint64> ids(const QString &sql, const QVariantMap &parameters = {})
    {
        db::Query query(korva::kDataBase, {sql});
        for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter)
            query.param(parameter.key()).setValue(parameter.value());
        query.open();
        QList<qint64> values;
        for (query.first(); !query.eof(); query.next())
            values << query.field(0).asInteger();
        return values;
    }
    // Sorted by address id like activeAddresses(), so the two lists can be compared directly.
    QList<qint64> includedAddresses()
    {
        return ids("select id_endereco_almoxarifado from korva_pcp.inventario_endereco where id_inventario = :i"
                   " order by 1",
                   {{"i", inventory}});
    }
    // Active addresses of a chamber of the warehouse, optionally narrowed by a condition on the description.
    QList<qint64> activeAddresses(int code, const QString &condition = QStringLiteral("1 = 1"))
    {
        // The condition is joined into the statement after "and", so it must be valid SQL and may
        // use the alias e. The default "1 = 1" keeps the statement complete without narrowing it.
        return ids("select id_endereco_almoxarifado from korva_mat.endereco_almoxarifado e where e.ativo = 1"
                   " and e.id_camara = :c and e.codigo_almoxarifado = :w and "
                       + condition + " order by 1",
                   {{"c", chamberId(code)}, {"w", warehouse}});
    }
    // Writes the rows straight into the table, to prepare addresses that are already in the
    // inventory before the dialog is used.
    void include(const QList<qint64> &addresses)
    {
        for (qint64 address : addresses)
            connection->execute("insert into korva_pcp.inventario_endereco (id_inventario_endereco, id_inventario,"
                                " codigo_almoxarifado, id_endereco_almoxarifado)"
                                " values (korva_pcp.sq_inventario_endereco.nextval, :i, :w, :e)",
                                {{"i", inventory}, {"w", warehouse}, {"e", address}});
    }

    qint64 warehouse = 0;
    qint64 operation = 0;
    qint64 inventory = 0;
    // Declared before the dialog, so that even without TearDown the dialog would be destroyed
    // first.
    std::unique_ptr<db::Query> header;
    std::unique_ptr<inventory::TF_InventarioDetalheIncluirEndereco> dialog;
};

TEST_F(AddressInclusion, OpensOnTheChamberWithTheComponentsNotYetApplicable)
{
    whenModal([&](QDialog &) {
        EXPECT_EQ(QApplication::focusWidget(), chamberEdit());
        EXPECT_TRUE(chamberLabel().isEmpty());
        // No chamber has been checked yet, so the components still accept typing although they are
        // painted in the button face.
        for (const QString &field : kComponents) {
            EXPECT_TRUE(edit(field)->isEnabled()) << field.toStdString();
            EXPECT_EQ(edit(field)->palette().color(QPalette::Base), dialog->palette().color(QPalette::Button));
        }
        EXPECT_TRUE(dialog->B_Novo()->isHidden());
        EXPECT_EQ(dialog->B_Grava()->text(), QStringLiteral("&Confirmar"));
        EXPECT_EQ(dialog->B_Grava()->toolTip(), QStringLiteral("Confirmar e fechar a tela"));
        // Leaves without confirming; the check after run() shows that this adds no address.
        dialog->B_Sair()->click();
    });
    run();
    EXPECT_TRUE(includedAddresses().isEmpty());
}

TEST_F(AddressInclusion, ChamberWithStreetAndColumnOnlyOffersThoseAndIncludesTheirMatches)
{
    // Without position and size for level and apartment, chamber 1 is left with street and column
    // only.
    connection->execute("update korva_mat.camara set posicao_nivel = null, tamanho_nivel = null, posicao_apto = null,"
                        " tamanho_apto = null where id_camara = :c",
                        {{"c", chamberId(1)}});
    // Street is read from characters 6 and 7 of the description and column from characters 10 to
    // 12, so this selects the addresses with "01" and "001" there.
    const QList<qint64> expected = activeAddresses(1, "substr(e.descricao, 6, 2) = '01' and substr(e.descricao, 10, 3) = '001'");
    // With an empty expectation the test would also pass if the dialog included nothing.
    ASSERT_FALSE(expected.isEmpty());
    whenModal([&](QDialog &) {
        // Filled in before the chamber is known, so that the check of the chamber has something to
        // clear in both fields.
        type("E_Nivel", "3");
        type("E_Apto", "1");
        leaveChamber("1");
        EXPECT_EQ(chamberLabel(), chamberDescription(1));
        EXPECT_TRUE(usable("E_Rua"));
        EXPECT_TRUE(usable("E_Coluna"));
        EXPECT_TRUE(unusable("E_Nivel"));
        EXPECT_TRUE(unusable("E_Apto"));
        EXPECT_EQ(QApplication::focusWidget(), edit("E_Rua"));
        type("E_Rua", "01");
        type("E_Coluna", "001");
        confirm();
        EXPECT_FALSE(dialog->isVisible());
    });
    run();
    EXPECT_TRUE(messages.shown().isEmpty());
    // A successful confirmation must have ended its transaction by the time the dialog is closed.
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(includedAddresses(), expected);
}

// Valid shows the chamber's description. Zero is text without a code, which clears the components
// silently. Invalid clears them too, but also shows a warning.
enum class Outcome { Valid, Zero, Invalid };

struct ExitCase {
    // Keys pressed, as opposed to the text that remains once the field has refused some of them:
    // "x2y" leaves "2".
    QString keys;
    QString text;
    Outcome outcome;
};

// Chamber 3 of the warehouse is out of use and chamber 4 has addresses only in another warehouse.
TEST_F(AddressInclusion, LeavingTheChamberFieldChecksTheTypedCode)
{
    // Chamber 4 is put into use so that its lack of addresses in this warehouse is the only reason
    // left to refuse it. The row count confirms that it was out of use before.
    ASSERT_EQ(connection->execute("update korva_mat.camara set ativo = 1 where codigo_camara = 4 and ativo = 0"), 1);
    ASSERT_EQ(chamberId(4), 0);
    connection->execute("update korva_mat.camara set ativo = 0 where id_camara = :c", {{"c", chamberId(3)}});
    // A lone "-" stays in the field but counts as no code, whereas "-1" is a complete number that
    // matches no chamber and gets the warning.
    const QList<ExitCase> cases = {
        {"x2y", "2", Outcome::Valid},     {"-", "-", Outcome::Zero},      {"ab", "", Outcome::Zero},
        {"77", "77", Outcome::Invalid},   {"-1", "-1", Outcome::Invalid}, {"3", "3", Outcome::Invalid},
        {"4", "4", Outcome::Invalid},
    };
    whenModal([&](QDialog &) {
        for (const ExitCase &test : cases) {
            SCOPED_TRACE(test.keys.toStdString());
            // Each case starts from a valid chamber with a street typed, so a description or
            // component that was not cleared would show up.
            leaveChamber("1");
            type("E_Rua", "9");
            messages.clear();
            leaveChamber(test.keys);
            EXPECT_EQ(chamberEdit()->text(), test.text);
            if (test.outcome == Outcome::Valid) {
                EXPECT_EQ(chamberLabel(), chamberDescription(test.text.toInt()));
                EXPECT_TRUE(messages.shown().isEmpty());
                continue;
            }
            EXPECT_TRUE(chamberLabel().isEmpty());
            EXPECT_TRUE(allComponentsUnusable());
            // After both the silent and the warned outcome the user is put back in the chamber
            // field.
            EXPECT_EQ(QApplication::focusWidget(), chamberEdit());
            if (test.outcome == Outcome::Zero) {
                EXPECT_TRUE(messages.shown().isEmpty());
            } else {
                ASSERT_EQ(messages.shown().size(), 1);
                EXPECT_EQ(messages.shown().first().text, kInvalidChamber);
                EXPECT_EQ(messages.shown().first().icon, QMessageBox::Warning);
            }
        }
        dialog->B_Sair()->click();
    });
    run();
}

TEST_F(AddressInclusion, ConfirmingWithoutAChamberAsksForItAndCallsNothing)
{
    whenModal([&](QDialog &) {
        // None of the three leaves a code in the field: the letters of "abc" are refused, and "-"
        // alone is not a number.
        for (const QString &keys : {QStringLiteral(""), QStringLiteral("-"), QStringLiteral("abc")}) {
            SCOPED_TRACE(keys.toStdString());
            messages.clear();
            typeChamber(keys);
            // A street does not make up for the missing chamber.
            type("E_Rua", "01");
            confirm();
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown().first().text, kChamberRequired);
            EXPECT_EQ(messages.shown().first().icon, QMessageBox::Critical);
            EXPECT_EQ(messages.shown().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            EXPECT_EQ(QApplication::focusWidget(), chamberEdit());
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_FALSE(connection->inTransaction()); // nothing is held open while the user is asked
        }
        dialog->B_Sair()->click();
    });
    run();
    EXPECT_TRUE(includedAddresses().isEmpty());
}

// A code typed after the last valid look-up, without leaving the field, is what gets confirmed.
TEST_F(AddressInclusion, ConfirmingChecksTheTypedChamberAgain)
{
    whenModal([&](QDialog &) {
        leaveChamber("1");
        // The last completed check was for chamber 1, while the field now holds 77. click() does
        // not move the focus, so only the confirmation itself can notice the new code.
        typeChamber("77");
        confirm();
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().first().text, kInvalidChamber);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(includedAddresses().isEmpty());

        leaveChamber("1");
        // The same with a valid code: the rows included must be those of chamber 2, not of chamber
        // 1, which was checked last.
        typeChamber("2");
        confirm();
        EXPECT_FALSE(dialog->isVisible());
    });
    run();
    EXPECT_EQ(includedAddresses(), activeAddresses(2));
}

// Chamber 2 is wholly in the inventory; of chamber 1 only the operation's own address and inactive ones are
// left out of it.
TEST_F(AddressInclusion, SearchOffersOnlyChambersWithAddressesLeftToInclude)
{
    include(activeAddresses(2));
    QList<qint64> first = activeAddresses(1);
    // Kept out of the inventory and made the operation's own address below, so chamber 1 has no
    // active address left that could be offered.
    const qint64 own = first.takeLast();
    include(first);
    connection->execute("update korva_pcp.operacao_inventario set id_endereco_almoxarifado = :e where codigo_operacao = :o",
                        {{"e", own}, {"o", operation}});
    QList<int> offered;
    whenModal([&](QDialog &) {
        // Answers the search dialog that F3 opens on top of this one, so it has to be queued
        // before the key is pressed.
        messages.onModal([&](QDialog &search) {
            db::Query &rows = static_cast<framework::TF_PesquisaGlobal5 &>(search).query();
            for (int row = 0; row < rows.recordCount(); ++row)
                offered << rows.valueAt(row, 0).toInt();
            // Makes chamber 3 the current row, which is the one handed back when the search is
            // accepted.
            EXPECT_TRUE(rows.locate(QStringLiteral("Código Câmara"), {3}));
            return int(QDialog::Accepted);
        });
        chamberEdit()->setFocus();
        QTest::keyClick(chamberEdit(), Qt::Key_F3);
        EXPECT_EQ(chamberEdit()->text(), QStringLiteral("3"));
        EXPECT_EQ(chamberLabel(), chamberDescription(3));
        // Accepting a result counts as finishing the field: the code is already checked and the
        // focus has moved on.
        EXPECT_NE(QApplication::focusWidget(), chamberEdit());
        dialog->B_Sair()->click();
    });
    run();
    // Chamber 3 alone remains: 2 is fully included, and 1 has just the operation's own address and
    // inactive ones outside the inventory.
    EXPECT_EQ(offered, QList<int>({3}));
}

TEST_F(AddressInclusion, PackageErrorIsRolledBackShownAndTheDialogStaysOpen)
{
    whenModal([&](QDialog &) {
        leaveChamber("1");
        // A street for which the package raises ORA-20002 instead of including anything.
        type("E_Rua", "99");
        confirm();
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().first().caption, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(messages.shown().first().icon, QMessageBox::Critical);
        EXPECT_TRUE(messages.shown().first().text.contains(QStringLiteral("ORA-20002")));
        EXPECT_TRUE(dialog->isVisible());
        // The failed call must not leave its transaction open while the dialog waits for a
        // correction.
        EXPECT_FALSE(connection->inTransaction());
        EXPECT_TRUE(includedAddresses().isEmpty());

        // Without the street the same dialog can be confirmed again, now for the whole chamber,
        // which shows that the failure left it working.
        edit("E_Rua")->clear();
        confirm();
        EXPECT_FALSE(dialog->isVisible());
    });
    run();
    EXPECT_EQ(includedAddresses(), activeAddresses(1));
}

} // namespace
