#pragma once

#include "InventoryId.h"
#include "InventoryState.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <optional>

namespace db {
class Connection;
}

namespace inventory {

// The block that blocks (:P_OPERACAO 1) or unblocks (0) the stock labels at an address of an inventory
// (:P_ID_INVENTARIO, :P_ID_ENDERECO_ALMOXARIFADO); it commits after every label.
extern const QStringList kBlockLabelsBlock;

// The select list of the address components (CAMARA, RUA, COLUNA, NIVEL, APTO), cut out of the address's
// description (alias e) by its chamber's (alias c) positions and sizes.
extern const QString kAddressComponents;

// What a check of an item change found.
enum class ItemCheck {
    Accepted,
    NoCode,
    // The code names no product, or no active address of the warehouse that the operation may count.
    Unknown,
    AlreadyIncluded,
    // The item was counted or read and the inventory is no longer pending.
    Counted,
};

// The header values the item rules depend on, as the caller sees them (the window's unsaved header, or
// the stored row).
struct InventoryKeys {
    InventoryId inventoryId = 0;
    double warehouse = 0;
    QString operation;
    InventoryState situacao = InventoryState::Pendente;
};

// Adding and removing the products and addresses of an inventory on the given connection. The detail
// window's item lists call the checks and statements from their dataset events; addProduct, addAddress and
// the removals run a whole change for any other caller, each in a unit of work it commits.
class ItemsService {
public:
    explicit ItemsService(db::Connection &connection);

    // The header values of a stored inventory.
    InventoryKeys storedKeys(InventoryId inventoryId);

    // ---- products ----
    struct Product {
        double sequence = 0;
        QString description;
    };
    std::optional<Product> findProduct(const QString &code);
    // NoCode, Unknown, AlreadyIncluded (by another item than `itemId`) or Accepted.
    ItemCheck checkProduct(InventoryId inventoryId, double itemId, const QString &code);
    // No label count was made for the inventory product.
    bool productUncounted(double itemId);
    // Counted when counts or barcode reads of the product exist and the inventory is not pending.
    ItemCheck checkProductRemoval(double itemId, double productSequence, InventoryState situacao);
    // The occurrences of an inventory product, which go before the product itself.
    void deleteProductOccurrences(double itemId);
    ItemCheck addProduct(InventoryId inventoryId, const QString &code);
    ItemCheck removeProduct(double itemId, InventoryState situacao);
    // The host's inclusion of every product of the inventory's warehouse, in a unit of work it commits.
    void includeAllProductsOfWarehouse(InventoryId inventoryId);

    // ---- addresses ----
    // The operation's own address, which is never counted, or -1.
    double operationOwnAddress(const QString &operation);
    // The address fields of a code (its `busca`) of the warehouse: ID_ENDERECO_ALMOXARIFADO,
    // DESCRICAO_ENDERECO, CODIGO_CAMARA, DESCRICAO_CAMARA, ID_CAMARA, RUA, COLUNA, NIVEL, APTO.
    std::optional<QVariantMap> findAddress(const InventoryKeys &keys, double code);
    // NoCode, AlreadyIncluded (by another inventory address than `inventoryAddressId`) or Accepted.
    ItemCheck checkAddress(const InventoryKeys &keys, double inventoryAddressId, double addressId, const QString &code);
    // No label count of the inventory was made at the address.
    bool addressUncounted(InventoryId inventoryId, double addressId);
    // Counted when label counts at the address or pallet counts of the inventory address exist and the
    // inventory is not pending.
    ItemCheck checkAddressRemoval(const InventoryKeys &keys, double inventoryAddressId, double addressId);
    // What goes with an address before its row is deleted: the occurrences of its pallet counts, the
    // inventory products stored only there and never counted or read, and the block of its labels.
    void releaseAddress(const InventoryKeys &keys, double inventoryAddressId, double addressId);
    // The label block for an address of a started inventory; the block commits.
    void BloqueiaDesbloqueiaLotesEndereco(InventoryId inventoryId, double addressId, int operation);
    ItemCheck addAddress(const InventoryKeys &keys, double code);
    ItemCheck removeAddress(const InventoryKeys &keys, double inventoryAddressId);
    // The host's inclusion of the addresses of a chamber (components empty for all), in a unit of work it
    // commits.
    void includeAddressesOfChamber(const InventoryKeys &keys, double chamberId, const std::array<QString, 4> &components);

    // The statements that write the two item tables, shared with the window's cached updates.
    static const QStringList kInsertProduct;
    static const QStringList kInsertAddress;

private:
    // Another item than `itemId` of the inventory has the product code.
    bool productIncluded(InventoryId inventoryId, double itemId, const QString &code);
    QVariant nextValue(const char *sequence);

    db::Connection &connection_;
};

} // namespace inventory
