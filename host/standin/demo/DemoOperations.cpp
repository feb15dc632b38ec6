/*
 * Writes the fixed master data that inventories refer to: sectors, block motives, operations and
 * inventory motives. The texts and flags come from constant tables, and what later steps need is
 * also kept in the plant, without the descriptions. The blocking setup has to come first because
 * the operation rows copy the sector and motive ids it leaves in the plant. The warehouses and
 * their addresses must already be there, as two operations take an address of their own.
 */
#include "DemoSteps.h"

namespace standin::demo {

namespace {

struct OperationSpec {
    OperationRole role;
    const char *description;
    char kind;
    int counts;
    bool byPallet;
    bool byAddress;
    bool blockConfigured;
    bool active;
};

// The order must match OperationRole, because Plant::operation uses the role as an index into the
// operations built from this list. AddressCount has the value 1, so it finds the second entry,
// whose code is 2. An entry put in elsewhere would make the roles after it return the wrong
// operation.
const std::vector<OperationSpec> kOperations = {
    {OperationRole::ProductCount, "INVENTÁRIO GERAL POR PRODUTO", 'C', 3, false, false, false, true},
    {OperationRole::AddressCount, "INVENTÁRIO POR ENDEREÇO", 'C', 2, false, true, true, true},
    {OperationRole::PalletCount, "INVENTÁRIO POR PALLET", 'C', 2, true, true, true, true},
    {OperationRole::LabelReturn, "RETORNO DE ETIQUETAS AO ESTOQUE", 'R', 1, false, false, false, true},
    {OperationRole::LabelWriteOff, "BAIXA DE ETIQUETAS", 'B', 1, false, false, false, true},
    {OperationRole::PalletCorrection, "CORREÇÃO DE PALLET", 'P', 1, true, true, true, true},
    {OperationRole::AddressWithoutBlocking, "INVENTÁRIO POR ENDEREÇO SEM BLOQUEIO", 'C', 1, false, true, false, true},
    {OperationRole::Retired, "INVENTÁRIO ROTATIVO (DESATIVADO)", 'C', 1, false, false, false, false},
};

struct MotiveSpec {
    const char *description;
    char kind;
    bool active;
};

const std::vector<MotiveSpec> kMotives = {
    {"INVENTÁRIO PERIÓDICO", 'I', true},       {"FECHAMENTO ANUAL DE ESTOQUE", 'I', true},
    {"RETORNO DE EXPEDIÇÃO", 'R', true},       {"ETIQUETA EXTRAVIADA", 'B', true},
    {"PRODUTO AVARIADO", 'B', true},           {"RETORNO POR DEVOLUÇÃO (DESATIVADO)", 'R', false},
};

// Returns 0 when no address is active, which the operation row stores as null, the same as for a
// role without an address of its own.
qint64 firstActiveAddress(const Warehouse &warehouse)
{
    for (const Address &address : warehouse.addresses)
        if (address.active)
            return address.id;
    return 0;
}

// The address an operation keeps for itself: counting by address uses one in the second warehouse,
// where the started address inventory lies, and pallet correction one in the first.
qint64 ownAddressOf(const Plant &plant, OperationRole role)
{
    switch (role) {
    // Needs a second warehouse in each plant, since the operation list always contains this role.
    // chooseAddresses leaves the address found here out of the items of such an inventory.
    case OperationRole::AddressCount: return firstActiveAddress(plant.warehouses[1]);
    case OperationRole::PalletCorrection: return firstActiveAddress(plant.warehouses[0]);
    default: return 0;
    }
}

void writeBlockingSetup(Plant &plant)
{
    auto &sectors = plant.table(QStringLiteral("korva_pcp.setor_industria"),
                                {QStringLiteral("ID_SETOR_INDUSTRIA"), QStringLiteral("DESCRICAO")});
    sectors.insert({1, QStringLiteral("CÂMARAS FRIAS")});
    sectors.insert({2, QStringLiteral("EXPEDIÇÃO")});
    // The ids in the plant must equal the rows inserted here, since they are written as literals
    // and not drawn from nextKey.
    plant.sector = 1;
    auto &motives = plant.table(QStringLiteral("korva_pcp.motivo_bloqueio"),
                                {QStringLiteral("ID_MOTIVO_BLOQUEIO"), QStringLiteral("DESCRICAO"), QStringLiteral("BLOQUEADO")});
    motives.insert({1, QStringLiteral("BLOQUEIO PARA INVENTÁRIO"), 1});
    motives.insert({2, QStringLiteral("LIBERAÇÃO APÓS INVENTÁRIO"), 0});
    plant.blockMotive = 1;
    plant.unblockMotive = 2;
}

void writeInventoryOperations(Plant &plant)
{
    auto &table = plant.table(
        QStringLiteral("korva_pcp.operacao_inventario"),
        {QStringLiteral("CODIGO_OPERACAO"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO_OPERACAO"),
         QStringLiteral("NUMERO_CONTAGEM"), QStringLiteral("REALIZAR_CONTAGEM_PALLET"),
         QStringLiteral("REALIZAR_CONTAGEM_ENDERECO"), QStringLiteral("ATIVO"), QStringLiteral("ID_SETOR_INDUSTRIA"),
         QStringLiteral("ID_MOTIVO_BLOQUEIO"), QStringLiteral("ID_MOTIVO_DESBLOQUEIO"),
         QStringLiteral("ID_ENDERECO_ALMOXARIFADO")});
    for (const OperationSpec &definition : kOperations) {
        // The code is the list size before the push plus one, so codes run from 1 to 8. The values
        // are matched to the fields of Operation by position; two of the neighbouring bools
        // swapped would still compile.
        Operation operation{qint64(plant.operations.size()) + 1, QLatin1Char(definition.kind), definition.counts, definition.byPallet,
                            definition.byAddress, definition.active, ownAddressOf(plant, definition.role)};
        const QVariant none;
        // The three blocking columns are filled together or left null together. They follow
        // blockConfigured and not byAddress, which is how AddressWithoutBlocking counts by address
        // with no sector or motives.
        table.insert({operation.code, QString::fromUtf8(definition.description), QString(operation.kind), operation.counts,
                      operation.byPallet ? 1 : 0, operation.byAddress ? 1 : 0, operation.active ? 1 : 0,
                      definition.blockConfigured ? QVariant(plant.sector) : none,
                      definition.blockConfigured ? QVariant(plant.blockMotive) : none,
                      definition.blockConfigured ? QVariant(plant.unblockMotive) : none,
                      operation.ownAddressId ? QVariant(operation.ownAddressId) : none});
        plant.operations.push_back(operation);
    }
}

void writeInventoryMotives(Plant &plant)
{
    auto &table = plant.table(QStringLiteral("korva_pcp.motivo_inventario"),
                              {QStringLiteral("ID_MOTIVO_INVENTARIO"), QStringLiteral("DESCRICAO"), QStringLiteral("ATIVO"),
                               QStringLiteral("TIPO_OPERACAO")});
    for (const MotiveSpec &definition : kMotives) {
        // Ids run from 1 to 6 in list order. The inactive motive is kept in the plant as well, so
        // code that picks from plant.motives has to look at active itself.
        Motive motive{qint64(plant.motives.size()) + 1, QLatin1Char(definition.kind), definition.active};
        table.insert({motive.id, QString::fromUtf8(definition.description), motive.active ? 1 : 0, QString(motive.kind)});
        plant.motives.push_back(motive);
    }
}

} // namespace

void writeOperations(Plant &plant)
{
    writeBlockingSetup(plant);
    writeInventoryOperations(plant);
    writeInventoryMotives(plant);
}

} // namespace standin::demo
