// The corrections report of a finalized inventory: its rows against the stock postings the finalization
// wrote and the labels the count read, who finalized and who released each count; an inventory whose
// finalization was undone, or that posted nothing, says so.
#include "InventoryFixture.h"
#include "PostingPlant.h"

#include "dbservices/DatabaseRoutines.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/report/CorrectionsReportWindow.h"

#include <QToolButton>

namespace {

// Inventory 8 of the small plant: a started product inventory of warehouse 1 with label counts and no
// barcode reads. The webhook resource is off, so finalizing posts nothing but the stock corrections.
class CorrectionsReport : public InventoryFixture {
protected:
    static constexpr qlonglong kInventory = 8;

    void SetUp() override
    {
        InventoryFixture::SetUp();
        posting_plant::pointWebhookAt(*connection, QString());
    }

    // Finalizes (or reverts) inventory 8 on its last count through the posting service, as the detail does.
    void post(bool finalizing)
    {
        inventory::PostingService posting(*connection);
        inventory::StoredHeader header(*connection, kInventory);
        const double count = lastCount();
        const inventory::Outcome outcome = finalizing ? posting.finalize(kInventory, count, header)
                                                      : posting.revert(kInventory, count, header);
        ASSERT_TRUE(outcome.isDone()) << outcome.message().toStdString();
    }
    double lastCount()
    {
        return connection
            ->scalar("select nvl(max(ic.numero_contagem), 1) from korva_pcp.inventario_contagem ic,"
                     " korva_pcp.inventario_produto ip where ip.id_inventario = 8"
                     " and ic.id_inventario_produto = ip.id_inventario_produto")
            .toDouble();
    }
    // The report the detail window's "Correções" opens for the inventory, prepared.
    void openFromDetail(qlonglong inventory, const std::function<void(framework::Report &)> &check)
    {
        editInventory(inventory, [&] {
            QToolButton *corrections = detail->findChild<QToolButton *>(QStringLiteral("B_Correcoes"));
            ASSERT_NE(corrections, nullptr);
            ASSERT_TRUE(corrections->isEnabled());
            whenModal([&](QDialog &dialog) {
                auto &window = dynamic_cast<inventory::CorrectionsReportWindow &>(dialog);
                EXPECT_EQ(window.windowTitle(), QStringLiteral("Correções do Inventário"));
                check(window.preparedReport());
                window.close();
            });
            corrections->click();
            table().cancel();
            detail->B_Sair()->click();
        });
    }
    QString frameLine(framework::Report &report, int line)
    {
        const framework::ReportItem *item = report.item(QStringLiteral("lblLinha%1").arg(line));
        return item ? item->text : QString();
    }
    // Per product code: the product's postings for the inventory, or what its labels read in the count
    // weigh and number (a distinct label once).
    QVariant posted(const QVariant &product, const char *column)
    {
        return connection->scalar(QStringLiteral("select sum(me.%1) from korva_pcp.movimento_estoque me, korva_ven.produto p"
                                                 " where me.id_inventario = 8 and me.sequencial_produto = p.sequencial_produto"
                                                 "   and p.codigo_produto = :p")
                                      .arg(QLatin1String(column)),
                                  {{"p", product}});
    }
    QVariant countedWeight(const QVariant &product, double count)
    {
        return connection->scalar("select nvl(sum(le.peso), 0) from korva_pcp.lote_entrada le"
                                  " where le.id_lote_entrada in (select ic.id_lote_entrada"
                                  "   from korva_pcp.inventario_contagem ic, korva_pcp.inventario_produto ip, korva_ven.produto p"
                                  "  where ip.id_inventario = 8 and ic.id_inventario_produto = ip.id_inventario_produto"
                                  "    and ip.sequencial_produto = p.sequencial_produto and p.codigo_produto = :p"
                                  "    and nvl(ic.numero_contagem, 1) = :c)",
                                  {{"p", product}, {"c", count}});
    }
};

TEST_F(CorrectionsReport, ListsEachPostingWithTheBookTheCountAndWhoFinalizedAndReleased)
{
    editInventory(kInventory, [&] {
        EXPECT_FALSE(detail->findChild<QToolButton *>(QStringLiteral("B_Correcoes"))->isEnabled()) << "open inventory";
        table().cancel();
        detail->B_Sair()->click();
    });
    post(true);
    const double count = lastCount();
    const int postedProducts =
        connection->scalar("select count(distinct sequencial_produto) from korva_pcp.movimento_estoque where id_inventario = 8").toInt();
    ASSERT_GT(postedProducts, 0);
    const QString finished = connection->scalar("select data_fim_contagem from korva_pcp.inventario where id_inventario = 8")
                                 .toDateTime()
                                 .toString("dd/MM/yyyy hh:mm");

    openFromDetail(kInventory, [&](framework::Report &report) {
        db::Query &lines = *report.dataset();
        EXPECT_EQ(lines.recordCount(), postedProducts);
        for (lines.first(); !lines.eof(); lines.next()) {
            const QVariant product = lines.fieldByName("CODIGO_PRODUTO").value();
            const std::string name = product.toString().toStdString();
            EXPECT_DOUBLE_EQ(lines.fieldByName("QUANTIDADE_CORRECAO").asFloat(), posted(product, "quantidade").toDouble()) << name;
            EXPECT_DOUBLE_EQ(lines.fieldByName("PESO_CORRECAO").asFloat(), posted(product, "peso").toDouble()) << name;
            EXPECT_EQ(lines.fieldByName("NUMERO_CONTAGEM").asFloat(), count) << name;
            // The correction brought the book to what the count read, and the book is what stood before it.
            EXPECT_NEAR(lines.fieldByName("PESO_CONTADO").asFloat(), countedWeight(product, count).toDouble(), 1e-6) << name;
            EXPECT_NEAR(lines.fieldByName("PESO_SALDO").asFloat() + lines.fieldByName("PESO_CORRECAO").asFloat(),
                        lines.fieldByName("PESO_CONTADO").asFloat(), 1e-6)
                << name;
        }
        EXPECT_EQ(frameLine(report, 1), QStringLiteral("Finalizado em %1 por %2.").arg(finished, korva::RetornaUsuario()));
        db::Query releases(*connection, {"select numero_contagem_liberada, usuario_liberacao, data_liberacao"
                                         "  from korva_pcp.controle_contagem_inventario where id_inventario = 8"
                                         " order by numero_contagem_liberada"});
        releases.open();
        ASSERT_GT(releases.recordCount(), 0);
        for (int line = 2; !releases.eof(); releases.next(), ++line)
            EXPECT_EQ(frameLine(report, line),
                      QStringLiteral("Contagem %1 liberada por %2 em %3.")
                          .arg(releases.fieldByName("NUMERO_CONTAGEM_LIBERADA").asString(),
                               releases.fieldByName("USUARIO_LIBERACAO").asString(),
                               releases.fieldByName("DATA_LIBERACAO").asDateTime().toString("dd/MM/yyyy hh:mm")));
        EXPECT_EQ(report.columnCaptions.value("PESO_CORRECAO"), QStringLiteral("Correção Kg"));
        // The frame's lines push the column captions below them.
        EXPECT_GT(report.item(QStringLiteral("capPESO_CORRECAO"))->rect.top(),
                  report.item(QStringLiteral("lblLinha%1").arg(releases.recordCount() + 1))->rect.top());
    });
}

TEST_F(CorrectionsReport, SaysSoWhenTheFinalizationWasUndoneOrPostedNothing)
{
    post(true);
    post(false);
    // The report was open on the finalized inventory when it was reverted.
    table().locate(QStringLiteral("ID_INVENTARIO"), {double(kInventory)});
    inventory::CorrectionsReportWindow reverted(table());
    framework::Report &report = reverted.preparedReport();
    EXPECT_EQ(report.dataset()->recordCount(), 0);
    EXPECT_EQ(frameLine(report, 1),
              QStringLiteral("Finalização desfeita: os lançamentos de estoque foram excluídos e o saldo voltou ao que era antes."));

    // A finalized inventory of the plant's history without postings.
    const qlonglong matched = connection
                                  ->scalar("select min(i.id_inventario) from korva_pcp.inventario i where i.situacao = 2"
                                           " and not exists (select 1 from korva_pcp.movimento_estoque me"
                                           "                  where me.id_inventario = i.id_inventario)")
                                  .toLongLong();
    ASSERT_GT(matched, 0);
    openFromDetail(matched, [&](framework::Report &history) {
        EXPECT_EQ(history.dataset()->recordCount(), 0);
        EXPECT_TRUE(frameLine(history, 1).startsWith(QStringLiteral("Finalizado em ")));
        EXPECT_TRUE(frameLine(history, 1).endsWith(QStringLiteral("; nenhuma correção de estoque lançada.")))
            << frameLine(history, 1).toStdString();
    });
}

} // namespace
