/*
 * Prepares a synchronised library whose webhook API points at the test's server, and gives tests
 * the means to post an inventory and inspect what was logged. Setup changes go two ways: API and
 * log tables through executeAutonomous, the inventory data through the ordinary connection.
 * Settings live in the process's shared folder, not in the plant copy, so they have to be removed
 * after each test.
 */
#include "WebhookFixture.h"

#include "db/Query.h"
#include "webhooks/InventoryDocument.h"

#include <QSettings>

namespace webhook_tests {

namespace {

// Each call yields a short-lived object, and its destructor writes pending changes out, so a
// setting is stored by the end of the statement that makes it.
QSettings librarySettings() { return QSettings(QStringLiteral("Korva"), QStringLiteral("korva-inventario")); }

} // namespace

void WebhookFixture::SetUp()
{
    // The base comes first because it opens the connection that the later steps write through.
    LibraryFixture::SetUp();
    synchroniseWithSessionRows(QStringLiteral("senha-da-sessao"));
    setApiUrl(server.url());
    createDocumentInventory();
}

void WebhookFixture::TearDown()
{
    removeWebhookSettings();
    LibraryFixture::TearDown();
}

void WebhookFixture::writeSetting(const QString &key, const QVariant &value)
{
    librarySettings().setValue(key, value);
}

void WebhookFixture::removeWebhookSettings()
{
    // Removing the group name removes every key below it, whichever ones the test wrote.
    librarySettings().remove(QStringLiteral("webhooks"));
}

void WebhookFixture::execute(const QString &sql, const QVariantMap &parameters)
{
    connection->execute(sql, parameters);
}

void WebhookFixture::setApiUrl(const QString &url)
{
    // User and password are stored with a blank on each side, so whatever reads them gets padded
    // values. All three arguments are substituted in one pass, so a "%20" in the address is not
    // taken for a placeholder. In double quotes the dotted table name is a single identifier.
    connection->executeAutonomous(QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = '%1', USUARIO = ' %2 ',"
                                                 " SENHA = ' %3 ' WHERE ID_INTEGRACAO_API = 1")
                                      .arg(url, QLatin1String(kUser), QLatin1String(kPassword)));
}

void WebhookFixture::setApiName(const QString &name)
{
    connection->executeAutonomous(
        QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET NOME = '%1' WHERE ID_INTEGRACAO_API = 1").arg(name));
}

QString WebhookFixture::post(const QString &idInventario, const QString &operacao)
{
    return webhooks::TInventario().Post_Inventario(idInventario, operacao, QStringLiteral("N"));
}

std::vector<LogRow> WebhookFixture::logRows()
{
    db::Query query;
    query.setConnection(connection.get());
    query.sql().setLines({"select id_integracao_log, identificador, chave, situacao, json_envio, json_retorno,",
                          "       mensagem_retorno, resolve_integracao, id_resolve_integracao",
                          "  from korva_mat.integracao_log order by id_integracao_log"});
    query.open();
    std::vector<LogRow> rows;
    // Rows come in ascending id order. The resolving id stays a QVariant, so a NULL can be told
    // from 0, while the other columns are converted to plain types.
    for (query.first(); !query.eof(); query.next()) {
        const auto text = [&](const char *name) { return query.fieldByName(name).asString(); };
        rows.push_back({query.fieldByName("id_integracao_log").asFloat(), text("identificador"), text("chave"),
                        text("situacao"), text("json_envio"), text("json_retorno"), text("mensagem_retorno"),
                        int(query.fieldByName("resolve_integracao").asInteger()),
                        query.fieldByName("id_resolve_integracao").value()});
    }
    return rows;
}

void WebhookFixture::clearLog()
{
    // Two statements in one string. The second has no condition and resets every resource, not
    // just the one read below.
    connection->executeAutonomous(QStringLiteral("DELETE FROM \"korva_mat.integracao_log\";"
                                                 "UPDATE \"korva_mat.integracao_recurso\" SET ULTIMA_MENSAGEM = NULL,"
                                                 " PONTEIRO_INTEGRACAO = NULL"));
}

QString WebhookFixture::resourceLastMessage()
{
    return scalar("select ultima_mensagem from korva_mat.integracao_recurso where id_integracao_recurso = 1").toString();
}

QString WebhookFixture::resourcePointer()
{
    return scalar("select ponteiro_integracao from korva_mat.integracao_recurso where id_integracao_recurso = 1").toString();
}

void WebhookFixture::expectNoCredentials(const QString &text)
{
    // The form used by HTTP Basic authentication, user:password in Base64. It contains neither
    // value as readable text, so the two plain checks would miss it.
    const QString basic = QString::fromLatin1(QByteArray(kUser).append(':').append(kPassword).toBase64());
    const auto check = [&](const QString &value) {
        EXPECT_FALSE(value.contains(QLatin1String(kPassword))) << value.toStdString();
        EXPECT_FALSE(value.contains(QLatin1String(kUser))) << value.toStdString();
        EXPECT_FALSE(value.contains(basic)) << value.toStdString();
    };
    check(text);
    for (const LogRow &row : logRows())
        for (const QString &value : {row.identificador, row.chave, row.situacao, row.jsonEnvio, row.jsonRetorno, row.mensagem})
            check(value);
}

// Rows are inserted parents first. Ids and codes differ on purpose of lookup: the second product
// has id 900002 but code 990002, so mixing them up finds no row.
void WebhookFixture::createDocumentInventory()
{
    execute("insert into korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) values (9001, 'Webhook', 2)");
    for (int product = 1; product <= 3; ++product)
        execute("insert into korva_ven.produto (sequencial_produto, codigo_produto, descricao, apuracao_quantidade_expedida)"
                " values (:s, :c, 'Produto do documento', 0)",
                {{"s", 900000 + product}, {"c", 990000 + product}});
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
    for (int inventory : {900001, 900002})
        execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao)"
                " values (:i, :d, 9001, 1)",
                {{"i", inventory}, {"d", midnight}});
    // Only 900001 gets product rows, which leaves 900002 empty.
    for (int product = 1; product <= 3; ++product)
        execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario, sequencial_produto)"
                " values (:ip, 900001, :s)",
                {{"ip", 900000 + product}, {"s", 900000 + product}});
    // All three labels belong to the first product, giving 3 x 10 = 30 kg. In the count rows
    // 900001 is the id of the inventory's product row, though the inventory and the product carry
    // the same number.
    for (int label = 1; label <= 3; ++label) {
        execute("insert into korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, quantidade)"
                " values (:l, 900001, 9001, 10, 1)",
                {{"l", 900000 + label}});
        execute("insert into korva_pcp.inventario_contagem (id_inventario_contagem, id_inventario_produto, numero_contagem,"
                " id_lote_entrada) values (:c, 900001, 1, :l)",
                {{"c", 900000 + label}, {"l", 900000 + label}});
    }
    // Reads refer to inventory and product directly, not through the product row. The second
    // product is left out. As doubles, 0.1 + 0.2 gives 0.30000000000000004, so an unrounded total
    // for the third product shows.
    const QList<std::tuple<int, int, double>> reads = {{1, 900001, 5}, {2, 900003, 0.1}, {3, 900003, 0.2}};
    for (const auto &[read, product, weight] : reads)
        execute("insert into korva_pcp.inventario_codbar (id_inventario_codbar, id_inventario, sequencial_produto, peso,"
                " quantidade) values (:r, 900001, :s, :p, 1)",
                {{"r", 900000 + read}, {"s", product}, {"p", weight}});
}

} // namespace webhook_tests
