// The count-closing window's summary of what closing will post: it follows one mark, all marks and none,
// counts the marked products the count did not read, and says what the closing then posts.
#include "ClosingWindowFixture.h"

#include "framework/forms/FigureStrip.h"
#include "inventory/core/PostingSummary.h"
#include "support/PostedCorrections.h"

#include <QCoreApplication>

namespace {

using namespace closing_plant;

class ClosingSummary : public ClosingWindowFixture {
protected:
    std::string strip()
    {
        QCoreApplication::processEvents();
        auto *summary = window->findChild<framework::FigureStrip *>(QStringLiteral("PanelResumo"));
        return summary && summary->isVisible() ? summary->text().toStdString() : "(hidden)";
    }
    QStringList posted() { return testing_support::postedCorrections(*connection, inventory); }
};

TEST_F(ClosingSummary, FollowsTheMarksAndSaysWhatClosingPosts)
{
    connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    auto &w = open();
    const std::string nothing = "Produtos alterados: 0 | Entrada: 0 un. / 0,00 kg | Saída: 0 un. / 0,00 kg"
                                " | Sem leitura (zerados): 0";
    EXPECT_EQ(strip(), nothing);

    QAbstractItemModel *model = w.cxGridFechamento()->view()->model();
    const int mark = w.cxGridFechamento()->columnOf("ATUALIZAR");
    ASSERT_TRUE(model->setData(model->index(0, mark), Qt::Checked, Qt::CheckStateRole)); // 1010, read in count 2
    EXPECT_EQ(strip(), "Produtos alterados: 1 | Entrada: 1 un. / 16,00 kg | Saída: 0 un. / 0,00 kg"
                       " | Sem leitura (zerados): 0");

    // 1100 and 1110 have no read in count 2: their stock goes to zero.
    const std::string everything = "Produtos alterados: 4 | Entrada: 11 un. / 18,40 kg | Saída: 11 un. / 236,86 kg"
                                   " | Sem leitura (zerados): 2";
    w.findChild<QToolButton *>("SpB_MarcarTodas")->click();
    EXPECT_EQ(strip(), everything);
    w.findChild<QToolButton *>("SpB_DesmarcarTodas")->click();
    EXPECT_EQ(strip(), nothing);

    w.findChild<QToolButton *>("SpB_MarcarTodas")->click();
    ASSERT_EQ(strip(), everything);
    messages.answer(QMessageBox::Yes);
    w.B_Finalizar()->click();
    // Four products, 1 + 10 units and 16 + 2.4 kg up, 5 + 6 units and 93.445 + 143.418 kg down.
    EXPECT_EQ(posted(), QStringList({"1 1/16", "3 10/2.4", "10 -5/-93.445", "11 -6/-143.418"}));
}

// Closing posts at the stock base date. When that is a later day than the inventory's own date, at which the
// grid shows the balance, the summary takes the book at the posting day: here a posting of that day the
// grid does not see.
TEST_F(ClosingSummary, ReadsTheBookAtTheDayClosingPostsAt)
{
    connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    connection->execute("update korva_pcp.inventario set data = trunc(sysdate) - 1 where id_inventario = :i", {{"i", inventory}});
    connection->execute("insert into korva_pcp.movimento_estoque (id_movimento_estoque, data_movimento, codigo_almoxarifado,"
                        " sequencial_produto, quantidade, peso, origem) values (korva_pcp.sq_movimento_estoque.nextval,"
                        " trunc(sysdate), 5, :p, 3, 30, 'AJUSTE')",
                        {{"p", kLabelAndEan}});
    auto &w = open();
    w.findChild<QToolButton *>("SpB_MarcarTodas")->click();
    const std::string shown = strip();
    messages.answer(QMessageBox::Yes);
    w.B_Finalizar()->click();

    QList<inventory::MarkedProduct> posted;
    for (const QVariantList &row : connection->rows(QStringLiteral("select sequencial_produto, quantidade, peso"
                                                                   " from korva_pcp.movimento_estoque where id_inventario = :i"),
                                                    {{QStringLiteral("i"), inventory}}))
        posted.append({row[0].toLongLong(), {row[1].toDouble(), row[2].toDouble()},
                       row[0].toLongLong() == kNeverRead || row[0].toLongLong() == kEanOnly});
    QStringList figures;
    for (const auto &[caption, value] : inventory::PostingSummary::of(posted).figures())
        figures << caption + QStringLiteral(": ") + value;
    EXPECT_EQ(shown, figures.join(QStringLiteral(" | ")).toStdString());
    // 1010 counted one 16 kg label against a book of three units and 30 kg at the posting day: it goes down by
    // 2 and 14 kg, where the grid's balance of the day before would have it go up by 1 and 16 kg.
    EXPECT_EQ(shown, "Produtos alterados: 4 | Entrada: 10 un. / 2,40 kg | Saída: 13 un. / 250,86 kg"
                     " | Sem leitura (zerados): 2");
}

} // namespace
