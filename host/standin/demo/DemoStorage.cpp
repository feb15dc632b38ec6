#include "DemoSteps.h"

namespace standin::demo {

namespace {

const QStringList kWarehouseNames = {
    QStringLiteral("CÂMARA FRIA CENTRAL"),   QStringLiteral("ESTOQUE DE CONGELADOS"),
    QStringLiteral("EXPEDIÇÃO"),             QStringLiteral("ESTOQUE DE MIÚDOS"),
    QStringLiteral("CÂMARA DE MATURAÇÃO"),   QStringLiteral("TÚNEL DE CONGELAMENTO"),
    QStringLiteral("DEPÓSITO DE EMBUTIDOS"), QStringLiteral("ALMOXARIFADO DE INSUMOS"),
};
const QStringList kChamberNames = {QStringLiteral("RESFRIADOS"), QStringLiteral("CONGELADOS"),
                                   QStringLiteral("MIÚDOS"),     QStringLiteral("EMBUTIDOS"),
                                   QStringLiteral("EXPEDIÇÃO"),  QStringLiteral("QUARENTENA")};

// The address grid of a chamber: an address's ordinal runs through apartments, levels, columns, then streets.
constexpr int kApartments = 2;
constexpr int kLevels = 3;
constexpr int kColumns = 6;

enum class Layout {
    Full,              // camara, rua, coluna, nivel and apto
    LevelWithoutSize,  // the level is written and positioned, but without a size it is no component
    NoApartment,
};

struct Component {
    QChar prefix;
    int width;
    bool sized;
};

struct AddressPlace {
    int rua, coluna, nivel, apto;
};

// The pieces an address description is made of, in order; an absent piece is left out of the text.
std::vector<Component> componentsOf(Layout layout)
{
    std::vector<Component> components = {{QLatin1Char('C'), 2, true},
                                         {QLatin1Char('R'), 2, true},
                                         {QLatin1Char('P'), 3, true},
                                         {QLatin1Char('N'), 1, layout != Layout::LevelWithoutSize}};
    if (layout != Layout::NoApartment)
        components.push_back({QLatin1Char('A'), 2, true});
    return components;
}

AddressPlace placeOf(int ordinal, Layout layout)
{
    const int apartments = layout == Layout::NoApartment ? 1 : kApartments;
    const int levels = layout == Layout::LevelWithoutSize ? 1 : kLevels;
    return {ordinal / (apartments * levels * kColumns) + 1, ordinal / (apartments * levels) % kColumns + 1,
            ordinal / apartments % levels + 1, ordinal % apartments + 1};
}

// "C01 R02 P003 N1 A04": each component is its letter, then its value at a fixed position and width.
QString descriptionOf(int chamberCode, const AddressPlace &place, Layout layout)
{
    const int values[] = {chamberCode, place.rua, place.coluna, place.nivel, place.apto};
    QStringList pieces;
    const auto components = componentsOf(layout);
    for (std::size_t index = 0; index < components.size(); ++index)
        pieces << components[index].prefix
                      + QStringLiteral("%1").arg(values[index], components[index].width, 10, QLatin1Char('0'));
    return pieces.join(QLatin1Char(' '));
}

// POSICAO_x and TAMANHO_x of the five components, in the chamber table's column order.
QVariantList layoutColumns(Layout layout)
{
    QVariantList columns;
    const auto components = componentsOf(layout);
    int position = 2; // after the first prefix letter
    for (const Component &component : components) {
        columns << position << (component.sized ? QVariant(component.width) : QVariant());
        position += component.width + 2; // the blank and the next prefix letter
    }
    while (columns.size() < 10)
        columns << QVariant() << QVariant();
    return columns;
}

QString warehouseName(int index, qint64 company)
{
    QString name = kWarehouseNames[index % kWarehouseNames.size()];
    if (index >= kWarehouseNames.size())
        name += QStringLiteral(" %1").arg(index / kWarehouseNames.size() + 1);
    return company == 1 ? name : name + QStringLiteral(" - SUL");
}

class StorageWriter {
public:
    explicit StorageWriter(Plant &plant)
        : plant_(plant),
          warehouses_(plant.table(QStringLiteral("korva_mat.almoxarifado"),
                                  {QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("NOME"),
                                   QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("ATIVO")})),
          chambers_(plant.table(
              QStringLiteral("korva_mat.camara"),
              {QStringLiteral("ID_CAMARA"), QStringLiteral("CODIGO_CAMARA"), QStringLiteral("DESCRICAO"),
               QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("ATIVO"), QStringLiteral("POSICAO_CAMARA"),
               QStringLiteral("TAMANHO_CAMARA"), QStringLiteral("POSICAO_RUA"), QStringLiteral("TAMANHO_RUA"),
               QStringLiteral("POSICAO_COLUNA"), QStringLiteral("TAMANHO_COLUNA"), QStringLiteral("POSICAO_NIVEL"),
               QStringLiteral("TAMANHO_NIVEL"), QStringLiteral("POSICAO_APTO"), QStringLiteral("TAMANHO_APTO")})),
          addresses_(plant.table(QStringLiteral("korva_mat.endereco_almoxarifado"),
                                 {QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("CODIGO_ALMOXARIFADO"),
                                  QStringLiteral("BUSCA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CAMARA"),
                                  QStringLiteral("ATIVO")}))
    {
    }

    void writeWarehouse(qint64 company, int indexInCompany, bool active)
    {
        Warehouse warehouse{qint64(plant_.warehouses.size()) + 1, company, active, {}};
        const QString name = active ? warehouseName(indexInCompany, company) : QStringLiteral("DEPÓSITO DESATIVADO");
        warehouses_.insert({warehouse.code, name, company, active ? 1 : 0});
        const int chambers = plant_.figures.chambersPerWarehouse;
        for (int chamber = 0; chamber < chambers; ++chamber)
            writeChamber(warehouse, chamber + 1, Layout(chamber % 3), true);
        // The first warehouse also keeps a chamber that is out of use, with its addresses.
        if (warehouse.code == 1)
            writeChamber(warehouse, chambers + 1, Layout::Full, false);
        plant_.warehouses.push_back(std::move(warehouse));
    }

private:
    void writeChamber(Warehouse &warehouse, int code, Layout layout, bool active)
    {
        const qint64 id = ++chamberIds_;
        const QString description = QStringLiteral("CÂMARA %1 - %2")
                                        .arg(code, 2, 10, QLatin1Char('0'))
                                        .arg(active ? kChamberNames[(code - 1) % kChamberNames.size()]
                                                    : QStringLiteral("INTERDITADA"));
        chambers_.insert(QVariantList{id, code, description, warehouse.code, active ? 1 : 0} + layoutColumns(layout));
        const int count = plant_.figures.addressesPerChamber;
        for (int ordinal = 0; ordinal < count; ++ordinal) {
            // Every first chamber ends with an inactive address, so that even the smallest plant has one.
            const bool lastOfFirst = code == 1 && ordinal == count - 1;
            const bool addressActive = active && !lastOfFirst && !plant_.random.chance(0.03);
            const qint64 addressId = ++addressIds_;
            addresses_.insert({addressId, warehouse.code, code * 10000 + ordinal + 1,
                               descriptionOf(code, placeOf(ordinal, layout), layout), id, addressActive ? 1 : 0});
            warehouse.addresses.push_back({addressId, addressActive});
        }
    }

    Plant &plant_;
    RowBatchWriter &warehouses_;
    RowBatchWriter &chambers_;
    RowBatchWriter &addresses_;
    qint64 chamberIds_ = 0;
    qint64 addressIds_ = 0;
};

} // namespace

void writeStorage(Plant &plant)
{
    StorageWriter writer(plant);
    const int perCompany = plant.figures.warehousesPerCompany;
    for (const Company &company : plant.companies)
        for (int index = 0; index < perCompany; ++index) {
            // The first company's last warehouse is no longer in use.
            const bool active = !(company.code == 1 && index == perCompany - 1);
            writer.writeWarehouse(company.code, index, active);
        }
}

} // namespace standin::demo
