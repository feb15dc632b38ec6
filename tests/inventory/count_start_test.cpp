#include "InventoryFixture.h"

#include "dbservices/DatabaseRoutines.h"
#include "inventory/ProductItems.h"

namespace {

class CountStart : public InventoryFixture {
public: // the table of refusals prepares its inventories through the fixture
    // A pending product inventory of warehouse 1 holding one product.
    qlonglong pendingWithOneProduct(const QString &baseDate = QStringLiteral("sysdate"))
    {
        freeWarehouse(1);
        const qlonglong id = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
        connection->execute(QStringLiteral("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado,"
                                           " situacao, tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                                           " values (:i, trunc(sysdate), 1, 0, 'I', 1, %1, 0)")
                                .arg(baseDate),
                            {{"i", id}});
        connection->execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario,"
                            " sequencial_produto) values (korva_pcp.sq_inventario_produto.nextval, :i, 1)",
                            {{"i", id}});
        return id;
    }
    QString releases(qlonglong inventory)
    {
        return connection
            ->scalar("select count(*) || '/' || nvl(max(numero_contagem_liberada), 0)"
                     " from korva_pcp.controle_contagem_inventario where id_inventario = :i",
                     {{"i", inventory}})
            .toString();
    }
    void clickStart() { command("B_IniciarContagem")->click(); }
    void execute(const QString &sql, const QVariantMap &values) { connection->execute(sql, values); }
};

TEST_F(CountStart, StartReleasesCountOneAndDeactivateWithdrawsIt)
{
    const qlonglong inventory = pendingWithOneProduct();
    editInventory(inventory, [&] {
        messages.answer(QMessageBox::Yes);
        clickStart();
        EXPECT_EQ(stored(inventory, "situacao").toInt(), 1);
        EXPECT_FALSE(stored(inventory, "data_inicio_contagem").isNull());
        EXPECT_EQ(releases(inventory), QStringLiteral("1/1"));
        EXPECT_EQ(messages.shownTexts().last(), QStringLiteral("Processo de inventário ativado!"));
        EXPECT_TRUE(messages.shownTexts().first().startsWith(QStringLiteral("Deseja iniciar a contagem de Produtos?")));

        messages.answer(QMessageBox::Yes);
        clickStart();
        EXPECT_EQ(stored(inventory, "situacao").toInt(), 0);
        EXPECT_TRUE(stored(inventory, "data_inicio_contagem").isNull());
        EXPECT_EQ(releases(inventory), QStringLiteral("0/0"));

        messages.answer(QMessageBox::Yes);
        clickStart();
        EXPECT_EQ(releases(inventory), QStringLiteral("1/1"));
        detail->B_Grava()->click();
    });
}

TEST_F(CountStart, RefusalsChangeNothing)
{
    const struct {
        const char *name;
        std::function<qlonglong(CountStart &)> prepare;
        QString message;
    } cases[] = {
        // The started inventory of warehouse 1 comes first: the others finalize it to free the warehouse.
        {"reads present", [](CountStart &) { return qlonglong(8); },
         QStringLiteral("Não é possível desativar inventário. Existem leituras realizadas.")},
        {"no items",
         [](CountStart &t) {
             const qlonglong id = t.pendingWithOneProduct();
             t.execute("delete from korva_pcp.inventario_produto where id_inventario = :i", {{"i", id}});
             return id;
         },
         QStringLiteral("Não existem produtos lançados para inciar a Contagem!\rCadastre os itens do inventário primeiro!")},
        {"base date tomorrow",
         [](CountStart &t) { return t.pendingWithOneProduct(QStringLiteral("sysdate + 1")); },
         QStringLiteral("Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qlonglong inventory = c.prepare(*this);
        const int state = stored(inventory, "situacao").toInt();
        const QString released = releases(inventory);
        messages.clear();
        editInventory(inventory, [&] {
            messages.answer(QMessageBox::Yes); // the deactivation question, where one is asked
            clickStart();
            table().cancel();
            detail->B_Sair()->click();
        });
        EXPECT_TRUE(messages.shownTexts().join(QLatin1Char('|')).contains(c.message))
            << messages.shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored(inventory, "situacao").toInt(), state);
        EXPECT_EQ(releases(inventory), released);
    }
}

TEST_F(CountStart, StartingOnTheBaseDateItselfIsAccepted)
{
    const qlonglong inventory = pendingWithOneProduct(QStringLiteral("trunc(sysdate) + 0.9"));
    editInventory(inventory, [&] {
        messages.answer(QMessageBox::Yes);
        clickStart();
        detail->B_Grava()->click();
    });
    EXPECT_EQ(stored(inventory, "situacao").toInt(), 1);
}

} // namespace
