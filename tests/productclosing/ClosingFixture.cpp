#include "ClosingFixture.h"

#include "host/standin/database/StockBalance.h"
#include "inventory/PostingPlant.h"

void ClosingFixture::SetUp()
{
    LibraryFixture::SetUp();
    synchroniseWithSessionRows();
    posting_plant::pointWebhookAt(*connection, server.url());
    closing_plant::writeWarehouse(*connection);
    service = std::make_unique<inventory::ProductClosingService>(*connection);
}

qint64 ClosingFixture::start(closing_plant::Operation operation)
{
    inventory = closing_plant::startedInventory(*connection, operation);
    return inventory;
}

void ClosingFixture::generate(int count) { service->generateSnapshot(double(inventory), count); }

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
    const QString today = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 23:59:59");
    const standin::StockAmount amount = standin::warehouseBalance(*connection, closing_plant::kWarehouse, today).value(product);
    return QStringLiteral("%1/%2").arg(amount.quantity).arg(amount.weight);
}
