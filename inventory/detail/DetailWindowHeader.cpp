/*
 * Lets a service read and save the header through the window's current row, running the service's
 * work inside the window's own save.
 */
#include "DetailWindowHeader.h"

#include "InventoryDetailWindow.h"
#include "db/Query.h"

#include <QScopeGuard>

namespace inventory {

QVariantMap DetailWindowHeader::read(const QStringList &fields)
{
    QVariantMap values;
    for (const QString &field : fields)
        values.insert(field, window_.MainTable->fieldByName(field).value());
    return values;
}

void DetailWindowHeader::write(const QVariantMap &fields, const std::function<void()> &inside)
{
    db::Query &header = *window_.MainTable;
    if (!header.isEditing())
        header.edit();
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        header.fieldByName(field.key()).setValue(field.value());
    if (inside)
        window_.OnCommit = [inside](bool) { inside(); };
    // Runs even when Grava() throws, so a later ordinary save cannot repeat this call's work.
    const auto putBackHook = qScopeGuard([this] { window_.OnCommit = TF_InventarioDetalhe::DefaultOnCommit; });
    window_.Grava();
}

} // namespace inventory
