/*
 * Checks how raw database errors become messages a user can read. The tests pass error text to
 * korva.pkg_erro.mensagem_erro and compare the result: fixed samples first, then the error of an
 * insert that really fails, then a call written in Oracle style. The helper readable makes the
 * native call for the first two.
 */
#include "StandinFixture.h"

#include "db/DbError.h"

namespace standin_tests {
namespace {

class ErrorMessageTest : public StandinFixture {
protected:
    QString readable(const QString &raw)
    {
        auto statement = db->prepareNative(QStringLiteral("SELECT \"korva.pkg_erro.mensagem_erro\"(:texto)"));
        statement->bind(QStringLiteral("texto"), raw);
        // "<no row>" keeps a missing result apart from an empty message, which is the expected
        // answer to an empty input.
        return statement->step() ? statement->value(0).toString() : QStringLiteral("<no row>");
    }
};

TEST_F(ErrorMessageTest, RawErrorsBecomeReadableMessages)
{
    db->executeNative(QStringLiteral("INSERT INTO \"korva.mensagem_erro\" VALUES (50, 'ORA-02292', 'KORVA_PCP.FK_ITEM',"
                                     " 'O inventário possui itens.')"));
    // The ORA-20001 sample loses both its code and the ORA-06512 line after it, while text without
    // a known code comes back unchanged.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("ORA-00001: unique constraint (KORVA_PCP.PK_INVENTARIO) violated"),
         QStringLiteral("Registro já cadastrado no sistema.")},
        {QStringLiteral("ORA-02292: integrity constraint (KORVA_PCP.FK_ITEM) violated - child record found"),
         QStringLiteral("O inventário possui itens.")},
        {QStringLiteral("NOT NULL constraint failed: korva_pcp.inventario_produto.sequencial_produto"),
         QStringLiteral("Produto não informado ou não cadastrado.")},
        {QStringLiteral("ORA-20001: Inventário 999 não encontrado.\nORA-06512: at line 1"),
         QStringLiteral("Inventário 999 não encontrado.")},
        {QStringLiteral("Falha qualquer sem código"), QStringLiteral("Falha qualquer sem código")},
        {QString(), QString()},
    };
    for (const auto &[raw, expected] : cases)
        EXPECT_EQ(readable(raw), expected) << raw.toStdString();
}

TEST_F(ErrorMessageTest, AFailingStatementsOwnErrorIsTranslatedByItsConstraint)
{
    createInventory(1, 1);
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_produto\" VALUES (1, 1, 1, 0)"));
    QString raw;
    try {
        // Key 2 is new, but inventory 1 already holds product 1, so it is the repeated pair that
        // is refused.
        db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_produto\" VALUES (2, 1, 1, 0)"));
    } catch (const db::DbError &error) {
        raw = error.message();
    }
    // If the insert succeeded, raw would stay empty and there would be nothing to translate.
    ASSERT_FALSE(raw.isEmpty());
    EXPECT_EQ(readable(raw), QStringLiteral("O produto já foi incluído no inventário."));
}

TEST_F(ErrorMessageTest, ErrorWindowQueryOfThePluginGetsTheMessage)
{
    // Going through scalar exercises the Oracle spelling, with an unquoted package name and dual.
    const QVariant message = db->scalar(QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                                        {{QStringLiteral("1"), QStringLiteral("ORA-20002: Nada a incluir.")}});
    EXPECT_EQ(message.toString(), QStringLiteral("Nada a incluir."));
}

} // namespace
} // namespace standin_tests
