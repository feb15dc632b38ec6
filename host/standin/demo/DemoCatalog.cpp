/*
 * Writes the plant's materials, its products and one EAN row for each pair of product and company.
 * Products come from a fixed table of cuts, first in table order and then by random picks, and
 * unit, material, shelf life and nominal weight follow from the chosen cut. Each finished product
 * is also kept in plant.products, where later steps can read it. plant.companies has to be filled
 * beforehand, as the EAN rows loop over it. The draws come from plant.random, so adding or moving
 * one changes the rows that follow for the same seed.
 */
#include "DemoEan.h"
#include "DemoSteps.h"

namespace standin::demo {

namespace {

// The numeric value is what lands in CODIGO_MATERIAL, running from Beef = 1 to Packaging = 7.
// Inserting or reordering enumerators therefore renumbers the stored materials.
enum Material { Beef = 1, Pork, Poultry, Offal, Processed, Ingredients, Packaging };

// Descriptions are UTF-8 literals with accented letters, so they have to be read with
// QString::fromUtf8 and not as Latin-1.
struct MaterialSpec {
    Material code;
    const char *description;
    bool directApplication;
};

// Every material that kCuts uses needs a row here, otherwise a product would carry a
// CODIGO_MATERIAL without a description.
const std::vector<MaterialSpec> kMaterials = {
    {Beef, "CARNE BOVINA IN NATURA", false},       {Pork, "CARNE SUÍNA IN NATURA", false},
    {Poultry, "CARNE DE AVES", false},             {Offal, "MIÚDOS E SUBPRODUTOS", false},
    {Processed, "EMBUTIDOS E INDUSTRIALIZADOS", false}, {Ingredients, "INSUMOS DE PRODUÇÃO", true},
    {Packaging, "EMBALAGENS", true},
};

// None does more than leave out the word: such a product also gets no presentation suffix and
// keeps the default shelf life.
enum class Condition { None, Masculine, Feminine };

struct CutSpec {
    const char *name;
    Condition condition; // chilled, frozen or seasoned, agreeing with the name's gender
    Unit unit;
    Material material;
};

// The first entries cover every unit and material, so that even the smallest plant shows them all.
const std::vector<CutSpec> kCuts = {
    {"PICANHA BOVINA", Condition::Feminine, Unit::Kilogram, Beef},
    {"LOMBO SUÍNO", Condition::Masculine, Unit::Kilogram, Pork},
    {"HAMBÚRGUER BOVINO 120G", Condition::Masculine, Unit::Unit, Processed},
    {"BANHA SUÍNA REFINADA", Condition::None, Unit::Litre, Offal},
    {"LINGUIÇA TOSCANA", Condition::Feminine, Unit::Box, Processed},
    {"SAL GROSSO PARA CHARQUE", Condition::None, Unit::Kilogram, Ingredients},
    {"PEITO DE FRANGO", Condition::Masculine, Unit::Kilogram, Poultry},
    {"FÍGADO BOVINO", Condition::Masculine, Unit::Kilogram, Offal},
    {"EMBALAGEM A VÁCUO 30X40", Condition::None, Unit::Unit, Packaging},
    {"ALCATRA BOVINA", Condition::Feminine, Unit::Kilogram, Beef},
    {"COSTELA BOVINA", Condition::Feminine, Unit::Kilogram, Beef},
    {"SALSICHA HOT DOG", Condition::Feminine, Unit::Box, Processed},
    {"CONTRAFILÉ BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"FRALDINHA BOVINA", Condition::Feminine, Unit::Kilogram, Beef},
    {"MAMINHA BOVINA", Condition::Feminine, Unit::Kilogram, Beef},
    {"ACÉM BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"PATINHO BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"COXÃO MOLE BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"COXÃO DURO BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"MÚSCULO BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"CUPIM BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"FILÉ MIGNON BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"LAGARTO BOVINO", Condition::Masculine, Unit::Kilogram, Beef},
    {"PALETA BOVINA", Condition::Feminine, Unit::Kilogram, Beef},
    {"PERNIL SUÍNO", Condition::Masculine, Unit::Kilogram, Pork},
    {"COSTELA SUÍNA", Condition::Feminine, Unit::Kilogram, Pork},
    {"BARRIGA SUÍNA", Condition::Feminine, Unit::Kilogram, Pork},
    {"COPA LOMBO SUÍNA", Condition::Feminine, Unit::Kilogram, Pork},
    {"BISTECA SUÍNA", Condition::Feminine, Unit::Kilogram, Pork},
    {"FILÉ MIGNON SUÍNO", Condition::Masculine, Unit::Kilogram, Pork},
    {"COXA DE FRANGO", Condition::Feminine, Unit::Kilogram, Poultry},
    {"SOBRECOXA DE FRANGO", Condition::Feminine, Unit::Kilogram, Poultry},
    {"ASA DE FRANGO", Condition::Feminine, Unit::Kilogram, Poultry},
    {"CORAÇÃO DE FRANGO", Condition::Masculine, Unit::Box, Poultry},
    {"CORAÇÃO BOVINO", Condition::Masculine, Unit::Kilogram, Offal},
    {"LÍNGUA BOVINA", Condition::Feminine, Unit::Kilogram, Offal},
    {"RABADA BOVINA", Condition::Feminine, Unit::Kilogram, Offal},
    {"MOCOTÓ BOVINO", Condition::Masculine, Unit::Kilogram, Offal},
    {"BUCHO BOVINO", Condition::Masculine, Unit::Kilogram, Offal},
    {"LINGUIÇA CALABRESA", Condition::Feminine, Unit::Box, Processed},
    {"MORTADELA TRADICIONAL", Condition::None, Unit::Kilogram, Processed},
    {"BACON EM MANTA", Condition::None, Unit::Kilogram, Processed},
    {"PRESUNTO COZIDO", Condition::None, Unit::Kilogram, Processed},
    {"GORDURA BOVINA LÍQUIDA", Condition::None, Unit::Litre, Offal},
    {"CONDIMENTO PARA LINGUIÇA", Condition::None, Unit::Kilogram, Ingredients},
    {"TRIPA NATURAL SUÍNA", Condition::None, Unit::Unit, Ingredients},
};

// Suffixes are appended as they stand, hence the leading space in each. The two empty entries are
// deliberate weight in the draw: two picks in seven leave the description plain.
const QStringList kSuffixes = {QString(), QString(), QStringLiteral(" A VÁCUO"), QStringLiteral(" PEÇA INTEIRA"),
                               QStringLiteral(" EXPORTAÇÃO"), QStringLiteral(" TIPO A"), QStringLiteral(" PREMIUM")};

// The two forms are one condition, so the shelf life is the same whichever gender the cut's name
// asks for.
struct ConditionSpec {
    const char *masculine;
    const char *feminine;
    int shelfDays;
};
const std::vector<ConditionSpec> kConditions = {
    {"RESFRIADO", "RESFRIADA", 45}, {"CONGELADO", "CONGELADA", 365}, {"TEMPERADO", "TEMPERADA", 30}};
constexpr int kShelfDaysWithoutCondition = 180;

// Maps the unit to the text stored in CODIGO_UNIDADE_MEDIDA. The switch has no default, so a
// compiler can warn when a new Unit is not handled.
QString unitCode(Unit unit)
{
    switch (unit) {
    case Unit::Kilogram: return QStringLiteral("KG");
    case Unit::Litre: return QStringLiteral("LT");
    case Unit::Unit: return QStringLiteral("UN");
    case Unit::Box: return QStringLiteral("CX");
    }
    // Reached only by a value outside the four cases, which yields a null string.
    return {};
}

void writeMaterials(Plant &plant)
{
    auto &materials = plant.table(QStringLiteral("korva_mat.material"),
                                  {QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("APLICACAO_DIRETA")});
    for (const MaterialSpec &material : kMaterials)
        materials.insert({int(material.code), QString::fromUtf8(material.description), material.directApplication ? 1 : 0});
}

// A label's nominal content: a weighed piece, a bucket, a pack of units or a closed box.
void sizeLabel(Product &product, DemoRandom &random)
{
    // Only the Unit case sets unitsPerBox; for the other units the product's initial value stays.
    switch (product.unit) {
    case Unit::Kilogram: product.nominalWeight = random.between(8, 28); break;
    case Unit::Litre: product.nominalWeight = random.chance(0.5) ? 18 : 20; break;
    case Unit::Unit:
        product.unitsPerBox = random.between(6, 24);
        // The weight is that of the whole pack: 12 units at 0.25 each give 3. The unit count has
        // to be drawn first, as this line reads it back.
        product.nominalWeight = product.unitsPerBox * random.between(0.12, 0.5);
        break;
    case Unit::Box: product.nominalWeight = random.between(10, 20); break;
    }
}

} // namespace

void writeCatalog(Plant &plant)
{
    writeMaterials(plant);
    // Both writers are held by reference through the whole loop, so fetching the second table must
    // leave the first reference valid.
    auto &products = plant.table(QStringLiteral("korva_ven.produto"),
                                 {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODIGO_PRODUTO"),
                                  QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                  QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA")});
    auto &eans = plant.table(QStringLiteral("korva_ven.produto_ean"),
                             {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODIGO_EAN")});
    DemoRandom &random = plant.random;
    for (int index = 0; index < plant.figures.products; ++index) {
        // True while the index still falls inside kCuts. With 46 cuts and 300 products, indexes 0
        // to 45 walk the table once and 46 to 299 pick from it at random. A plant of 12 products
        // never leaves the table's first rows.
        const bool showcase = index < int(kCuts.size());
        const CutSpec &cut = showcase ? kCuts[std::size_t(index)] : random.pick(kCuts);
        Product product;
        product.sequencial = index + 1;
        // Codes step by ten, so sequencial 1 becomes 1010 and 46 becomes 1460. weightEan keeps
        // only the last six digits, which stay distinct up to sequencial 99899, whose code is
        // 999990.
        product.code = 1000 + 10 * product.sequencial;
        product.unit = cut.unit;
        // Only products sold by the unit are settled by quantity; a closed box counts by weight
        // like the kilogram and litre products.
        product.countsQuantity = cut.unit == Unit::Unit;
        // Default that the condition branch below overwrites, so this assignment has to come
        // first.
        product.shelfDays = kShelfDaysWithoutCondition;
        QString description = QString::fromUtf8(cut.name);
        if (cut.condition != Condition::None) {
            const ConditionSpec &condition = random.pick(kConditions);
            description += QLatin1Char(' ')
                           + QString::fromUtf8(cut.condition == Condition::Feminine ? condition.feminine : condition.masculine);
            // A frozen product ends with 365 days instead of 180, a seasoned one with 30.
            product.shelfDays = condition.shelfDays;
        }
        // Cuts come in several presentations; ingredients, packaging and liquids have one.
        if (!showcase && cut.condition != Condition::None)
            description += kSuffixes[random.between(0, int(kSuffixes.size()) - 1)];
        // Draws after the condition and suffix, and has to precede the push_back below so that the
        // stored product carries its weight.
        sizeLabel(product, random);
        products.insert({product.sequencial, product.code, description, unitCode(product.unit), int(cut.material),
                         product.countsQuantity ? 1 : 0});
        // The company code is part of the EAN, so one product gets a different code in each
        // company. Code 1010 gives 7891000010105 for company 1 and 7892000010102 for company 2,
        // the last digit being the check digit.
        for (const Company &company : plant.companies)
            eans.insert({company.code, product.sequencial, productEan(company.code, product.code)});
        // Stores a copy, so a field set after this point would not reach the later steps.
        plant.products.push_back(product);
    }
}

} // namespace standin::demo
