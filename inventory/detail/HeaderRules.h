#pragma once

#include "inventory/core/InventoryId.h"
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
class Query;
}

namespace inventory {

// What the header rules need from the windows around the header.
struct HeaderContext {
    bool usesBaseDate = false;
    // Item index of the detail window's cost combo, copied into CUSTO_MEDIO on every save.
    int costIndex = 0;
    // Puts the focus on the detail window's operation field when it can take it.
    std::function<void()> focusOperation;
};

// Fills a header row the list has just inserted.
void fillNewHeader(db::Query &header, bool usesBaseDate);

// The checks run before every post of a header row, in their fixed order. A failed check has shown its
// message and throws db::Abort, which abandons the post.
void checkHeaderBeforePost(db::Query &header, const HeaderContext &context);

// Refuses, with its message, to delete an inventory whose state in the database is not pending.
void refuseDeleteUnlessPending(db::Connection &connection, InventoryId inventoryId);

// A code typed as text read as a whole number, 0 for anything that is not one.
int wholeNumberOf(const QString &text);

// Caption stored in DESCRICAO_TIPO_OPERACAO for a header operation letter.
QString operationKindDescription(const QString &letter);

// The block run before an inventory header is deleted: it removes the count releases that have no label
// count yet, and commits. Parameter :id_inventario.
extern const QStringList kDeleteUncountedReleasesBlock;

// Deletes the count releases of an inventory that have no label count yet, and commits.
void deleteUncountedReleases(db::Connection &connection, InventoryId inventoryId);

} // namespace inventory
