// Hostile values typed into the four search dialogs: each finds exactly the product that holds it, the
// statement keeps its sections, a later search in the same dialog still works, and nothing is written.
#include "HostileFixture.h"
#include "framework/search/ColumnSearchDialog.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/search/ReportSearchDialog.h"
#include "framework/search/StatementSearchDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString kProducts = QStringLiteral("SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\", ATIVO "
                                         "FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO >= 9500 ORDER BY 1");

// What one search found: the codes of its rows and the text the search field held.
struct Found {
    QList<int> codes;
    QString typed;
};

class HostileSearch : public HostileFixture {
protected:
    // Types the value into the search field, runs the search and reads the codes of the rows found.
    Found search(framework::SearchDialog &dialog, const QString &value, const char *comparison)
    {
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("Word_Search"));
        field->setText(value);
        if (auto *comparisons = dialog.findChild<QComboBox *>(QStringLiteral("ComboBox2")))
            comparisons->setCurrentIndex(comparisons->findText(QLatin1String(comparison)));
        dialog.findChild<QAction *>(QStringLiteral("Pesquisar1"))->trigger();
        Found found{{}, field->text()};
        db::Query &rows = dialog.query();
        for (rows.first(); !rows.eof(); rows.next())
            found.codes << rows.field(0).asInteger();
        return found;
    }

    // Runs every hostile value and then a plain one through the dialog while it is shown; opening it is left
    // to the caller. The plain search after each hostile one shows the statement was not left broken.
    std::function<int(QDialog &)> searchEveryValue(const char *comparison, bool exactMatch)
    {
        return [this, comparison, exactMatch](QDialog &shown) {
            shown.show();
            auto &dialog = static_cast<framework::SearchDialog &>(shown);
            // Compare as typed ("Idêntico"); the plain search compares with "contains".
            for (const char *mode : {"RadioIdentico", "RadioButton1"})
                if (auto *radio = dialog.findChild<QRadioButton *>(QLatin1String(mode)))
                    radio->setChecked(true);
            const QList<hostile::HostileValue> &values = hostile::hostileValues();
            for (int index = 0; index < values.size(); ++index) {
                SCOPED_TRACE(values[index].name);
                const Found found = search(dialog, values[index].text, comparison);
                ++tried;
                EXPECT_EQ(found.typed, values[index].text);
                if (exactMatch)
                    EXPECT_EQ(found.codes, QList<int>{codeOf(index)});
                else
                    EXPECT_TRUE(found.codes.contains(codeOf(index)));
                EXPECT_EQ(search(dialog, QStringLiteral("D'AVILA"), comparison).codes.value(0), codeOf(0));
            }
            EXPECT_TRUE(messages.shown().isEmpty()) << messages.shownTexts().join('|').toStdString();
            return int(QDialog::Rejected);
        };
    }

    void TearDown() override
    {
        EXPECT_EQ(writes(), before);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_ven.produto")).toInt(), productCount);
        std::printf("hostile values tried in %s: %d\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), tried);
        HostileFixture::TearDown();
    }

    void SetUp() override
    {
        HostileFixture::SetUp();
        before = writes();
    }

    qint64 before = 0;
    int tried = 0;
};

TEST_F(HostileSearch, PesquisaGlobal)
{
    framework::TF_PesquisaGlobal dialog;
    dialog.query().sql().setLines({QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO"),
                                   QStringLiteral("WHERE UPPER(DESCRICAO) LIKE :WordSearch AND CODIGO_PRODUTO >= 9500")});
    dialog.WordSearch = true;
    // The typed text is a LIKE pattern here: its own wildcards may match more rows than its own.
    messages.onModal(searchEveryValue("", false));
    dialog.Open();
}

TEST_F(HostileSearch, PesquisaGlobal2)
{
    framework::TF_PesquisaGlobal2 dialog;
    messages.onModal(searchEveryValue("=", true));
    dialog.Open(kProducts, 1, 2, 1, framework::pgWordSearch);
}

TEST_F(HostileSearch, PesquisaGlobal5)
{
    framework::TF_PesquisaGlobal5 dialog;
    messages.onModal(searchEveryValue("=", true));
    dialog.Open(kProducts, 1, 2, 1, framework::pgWordSearch, {});
}

TEST_F(HostileSearch, PesquisaGlobal5Report)
{
    framework::TF_PesquisaGlobal5Report dialog;
    dialog.parametrosPesquisa.Sql = kProducts;
    dialog.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    messages.onModal(searchEveryValue("=", true));
    dialog.Open();
}

} // namespace
