/*
 * Writes the two companies, the parameter row of the first and the users with their company
 * rights. It also fills plant.companies, which the catalogue and inventory steps read, so it has
 * to run before them. The two companies differ on purpose in logo and stock base date, which gives
 * the data both cases.
 */
#include "DemoSteps.h"

#include <QFile>

namespace standin::demo {

namespace {

// The demo companies' logo, a 360 x 120 pixel image at 96 dpi, as reports print a real one.
QByteArray demoLogo()
{
    QFile logo(QStringLiteral(":/standin/demo/logo.png"));
    // A logo resource that can't be opened gives an empty array, so generation goes on instead of
    // failing.
    return logo.open(QIODevice::ReadOnly) ? logo.readAll() : QByteArray();
}

struct UserSpec {
    const char *name;
    const char *fullName;
    qint64 defaultCompany;
    bool readOnly;
    std::vector<qint64> companies; // empty: every company
};

// Writes one row per user and one row per listed company, so KORVA gets two company rows, FILIAL
// one and CONSULTA none.
void writeUsers(Plant &plant)
{
    // counterOf names KORVA as the counter in company 1 and FILIAL in the other one. Renaming a
    // user here, or taking away its company, means changing that function too.
    const std::vector<UserSpec> users = {
        {"KORVA", "ADMINISTRADOR DO SISTEMA", 1, false, {1, 2}},
        {"CONSULTA", "USUARIO SOMENTE CONSULTA", 1, true, {}},
        {"FILIAL", "OPERADOR DA FILIAL SUL", 2, false, {2}},
    };
    auto &userTable = plant.table(QStringLiteral("korva.usuario"),
                                  {QStringLiteral("USUARIO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_EMPRESA_PADRAO"),
                                   QStringLiteral("NO_INSERT"), QStringLiteral("NO_UPDATE"), QStringLiteral("NO_DELETE")});
    auto &companyTable = plant.table(QStringLiteral("korva.usuario_empresa"),
                                     {QStringLiteral("USUARIO"), QStringLiteral("CODIGO_EMPRESA")});
    for (const UserSpec &user : users) {
        // One flag fills NO_INSERT, NO_UPDATE and NO_DELETE alike. The columns are denials, so 1
        // takes the right away.
        const int denied = user.readOnly ? 1 : 0;
        userTable.insert({QString::fromUtf8(user.name), QString::fromUtf8(user.fullName), user.defaultCompany, denied,
                          denied, denied});
        for (qint64 company : user.companies)
            companyTable.insert({QString::fromUtf8(user.name), company});
    }
}

} // namespace

void writeCompanies(Plant &plant)
{
    auto &companies = plant.table(QStringLiteral("korva_fis.empresa"),
                                  {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("NOME_FANTASIA"), QStringLiteral("CNPJ"), QStringLiteral("LOGOTIPO")});
    companies.insert({1, QStringLiteral("FRIGORÍFICO KORVA ALIMENTOS LTDA"), QStringLiteral("KORVA ALIMENTOS"),
                      QStringLiteral("12.345.678/0001-90"), demoLogo()});
    // The null logo covers the case of a company that has none.
    companies.insert({2, QStringLiteral("KORVA CARNES DO SUL S.A."), QStringLiteral("KORVA SUL"),
                      QStringLiteral("23.456.789/0001-01"), QVariant()});
    // Only the first company uses the stock base date; the second has no parameter row at all.
    plant.table(QStringLiteral("korva_pcp.parametros"),
                {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("UTILIZA_DATA_BASE_INVENTARIO")})
        .insert({1, 1});
    // Order matters: the inventory step finds a company at position code - 1, so code 2 must be
    // the second element. The flag has to agree with the parameter row written above.
    plant.companies = {{1, true}, {2, false}};
    writeUsers(plant);
}

} // namespace standin::demo
