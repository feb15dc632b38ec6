/*
 * Prepares a library session on the closing warehouse and lets tests start an inventory, build its
 * snapshot and read results as short texts. SetUp() writes the warehouse and creates the service
 * on the connection of the base fixture. start() keeps the id of the new inventory, which
 * generate() and addLabelsOutsideTheTable() then use, so it must come before them.
 */
#include "ClosingFixture.h"

#include "host/standin/database/StockBalance.h"
#include "inventory/PostingPlant.h"

// The base set-up goes first because every later step uses its connection.
void ClosingFixture::SetUp()
{
    LibraryFixture::SetUp();
    synchroniseWithSessionRows();
    posting_plant::pointWebhookAt(*connection, server.url());
    closing_plant::writeWarehouse(*connection);
    service = std::make_unique<inventory::ProductClosingService>(*connection);
}

// A second call replaces the remembered id, so later calls work on the newer inventory; the older
// one stays in the database.
qint64 ClosingFixture::start(closing_plant::Operation operation)
{
    inventory = closing_plant::startedInventory(*connection, operation);
    return inventory;
}

void ClosingFixture::generate(int count) { service->generateSnapshot(double(inventory), count); }

// The ids are fixed, so call this once per database.
void ClosingFixture::addLabelsOutsideTheTable(std::initializer_list<int> counts)
{
    connection->execute(QStringLiteral("insert into korva_mat.endereco_almoxarifado values (9104, 900, 94, 'D-01', null, 1)"));
    // Product 9003 gets no row among the inventory's products, so its label is in stock without
    // belonging to the count.
    connection->execute(QStringLiteral("insert into korva_ven.produto (sequencial_produto, codigo_produto, descricao,"
                                       " codigo_unidade_medida, apuracao_quantidade_expedida)"
                                       " values (9003, 90003, 'FRALDINHA TESTE', 'KG', 0)"));
    connection->execute(QStringLiteral("insert into korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto,"
                                       " codigo_almoxarifado, id_endereco_almoxarifado, numero_caixa, peso, quantidade)"
                                       " values (95008, 9001, 900, 9104, 8, 9, 1)"));
    connection->execute(QStringLiteral("insert into korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto,"
                                       " codigo_almoxarifado, id_endereco_almoxarifado, numero_caixa, peso, quantidade)"
                                       " values (95009, 9003, 900, 9101, 9, 6, 1)"));
    // The counts {1, 2} give two readings of label 95008, one in each. The select finds the
    // product row of the current inventory; before start() the id is 0, no row matches and nothing
    // is recorded.
    for (const int count : counts)
        connection->execute(QStringLiteral("insert into korva_pcp.inventario_contagem (id_inventario_contagem,"
                                           " id_inventario_produto, numero_contagem, id_lote_entrada,"
                                           " id_endereco_almoxarifado, data_leitura, usuario_leitura)"
                                           " select korva_pcp.sq_inventario_contagem.nextval, id_inventario_produto, :c,"
                                           " 95008, 9101, sysdate, 'COLETOR' from korva_pcp.inventario_produto"
                                           " where id_inventario = :i and sequencial_produto = 9001"),
                            {{QStringLiteral("i"), inventory}, {QStringLiteral("c"), count}});
}

// Starts from the first row wherever the query stood. A null becomes "-", so the fields after it
// keep their place in the text.
QStringList ClosingFixture::rows(db::Query &query, const QStringList &fields)
{
    QStringList texts;
    for (query.first(); !query.eof(); query.next()) {
        QStringList values;
        for (const QString &field : fields) {
            const QVariant value = query.fieldByName(field).value();
            values << (value.isNull() ? QStringLiteral("-") : query.fieldByName(field).asString());
        }
        texts << values.join(QLatin1Char(' '));
    }
    return texts;
}

QString ClosingFixture::stock(qint64 product)
{
    // The end of the day is used so that movements booked today are within the limit.
    const QString today = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 23:59:59");
    const standin::StockAmount amount = standin::warehouseBalance(*connection, closing_plant::kWarehouse, today).value(product);
    return QStringLiteral("%1/%2").arg(amount.quantity).arg(amount.weight);
}
