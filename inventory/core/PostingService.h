#pragma once

#include "InventoryId.h"
#include "Outcome.h"
#include "dbservices/ExternalErpIntegration.h"

#include <QCoreApplication>

#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace inventory {

class InventoryHeader;

// Finalizing and reverting an inventory without barcode reads. The header row, the host package's stock
// postings and the webhook document go into one unit of work on the given connection, which the service
// commits (a transaction already open is joined and committed with it, as the framework's save does); only
// then does `committed` run and the external ERP hear of it. Call it outside any other transaction.
class PostingService {
    Q_DECLARE_TR_FUNCTIONS(inventory::PostingService)

public:
    // Receives the text of each step as it begins, for a window to show.
    using Progress = std::function<void(const QString &step)>;

    explicit PostingService(db::Connection &connection, Progress progress = {});

    // The header fields a finalization or a revert writes (and puts back on the external ERP's refusal).
    static QStringList headerFields();

    // Checks the commands make before asking; they write nothing.
    int barcodeReadCount(InventoryId inventoryId);
    int labelCountCount(InventoryId inventoryId);
    // The refusal of a finalization by the header's stock base date, or an empty text.
    QString finalizeRefusal(InventoryHeader &header);
    // The refusal of a revert by a later inventory of the warehouse, or an empty text.
    QString revertRefusal(InventoryId inventoryId);

    // Started (1) to finalized (2): header, package finalization of the count, document "I"; commit; then
    // `committed`, then the external ERP with operation I, whose refusal puts the header's fields back.
    Outcome finalize(InventoryId inventoryId, double countNumber, InventoryHeader &header,
                     const std::function<void()> &committed = {});
    // Finalized (2) to started (1): header, package revert of the count, document "D", blocking of the
    // addresses' labels; commit; then `committed`, then the external ERP with operation D.
    Outcome revert(InventoryId inventoryId, double countNumber, InventoryHeader &header,
                   const std::function<void()> &committed = {});

private:
    struct Change;
    Outcome post(const Change &change, InventoryId inventoryId, InventoryHeader &header,
                 const std::function<void()> &committed);
    void runPackage(const QString &routine, const QString &secondParameter, InventoryId inventoryId, double secondValue);
    void postDocument(InventoryId inventoryId, const QString &operation);
    // Done when the external ERP took the posting or is not in use.
    korva::ProtheusOutcome handOverToExternalErp(InventoryId inventoryId, int operation);
    void step(const QString &text) const;

    db::Connection &connection_;
    Progress progress_;
};

} // namespace inventory
