#pragma once

#include "ClosingPlant.h"
#include "inventory/productclosing/ProductClosingLines.h"
#include "inventory/productclosing/ProductClosingService.h"
#include "support/LibraryFixture.h"
#include "webhooks/WebhookServer.h"

// The library loaded on a small plant holding the closing warehouse, its session synchronised so that
// finalizing can post the webhook document to the test's own server.
class ClosingFixture : public LibraryFixture {
protected:
    void SetUp() override;

    qint64 start(closing_plant::Operation operation);
    void generate(int count);
    // Beside the plant's labels: 95008 of product 9001, booked at 9104, an address of the warehouse the
    // inventory does not count, read at 9101 in every recorded count (misplaced); and product 9003, whose label
    // 95009 at 9101 is never read.
    void addLabelsOutsideTheTable(std::initializer_list<int> counts);
    // The rows of a query as the named fields' values separated by blanks ("-" for empty), one text per row.
    static QStringList rows(db::Query &query, const QStringList &fields);
    // The rows joined by the separator, as text that failures print.
    static std::string joined(db::Query &query, const QStringList &fields, char separator = '\n')
    {
        return rows(query, fields).join(QLatin1Char(separator)).toStdString();
    }
    // The stock of a product in the closing warehouse now: "units/kg".
    QString stock(qint64 product);

    webhook_tests::WebhookServer server;
    qint64 inventory = 0;
    std::unique_ptr<inventory::ProductClosingService> service;
};
