#pragma once

#include "db/Connection.h"
#include "db/DbError.h"
#include "host/standin/database/NativeSql.h"
#include "support/Backend.h"
#include "support/RefusingTrigger.h"

#include <QStringList>

// What the posting tests do to the small plant's database beside the inventory: the webhook console, the
// external ERP, the host's stock package refusing, and a commit that fails.
namespace posting_plant {

inline const QString kStockClosed = QStringLiteral("ORA-20100: Período de estoque fechado");
// The same as the error table words it for the user: without its technical prefix.
inline const QString kStockClosedReadable = QStringLiteral("Período de estoque fechado");
inline const QString kErpDown = QStringLiteral("ORA-20010: Protheus fora do ar");
inline const QString kStateChanged =
    QStringLiteral("Este inventário foi alterado em outra estação depois de aberto aqui. "
                   "Nada foi gravado; confira a situação atual antes de repetir a operação.");

// Points the console's webhook API at the URL; an empty URL disables the webhook resource.
inline void pointWebhookAt(db::Connection &connection, const QString &url)
{
    connection.executeAutonomous(
        QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = %1 WHERE NOME = 'VeltranaWebhooks'")
            .arg(url.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + url + QLatin1Char('\'')));
}

// The inventory's stock postings by key: the same keys mean nothing was posted again.
inline QString postingKeys(db::Connection &connection, qlonglong inventory)
{
    return standin::joined(connection, QStringLiteral("SELECT ID_MOVIMENTO_ESTOQUE FROM \"korva_pcp.movimento_estoque\""
                                                      " WHERE ID_INVENTARIO = %1 ORDER BY 1")
                                           .arg(inventory));
}

// The host's stock package refuses every posting ("INSERT") or every removal of one ("DELETE"), as a closed
// stock period would.
inline void refuseStockPostings(db::Connection &connection, const char *event)
{
    testing_support::refuseWrites(connection, QStringLiteral("refuse_stock_postings"), QLatin1String(event),
                                  QStringLiteral("korva_pcp.movimento_estoque"), kStockClosed);
}

// What the failing commit below says: the store's own words, and the readable message registered for them.
inline QString failedCommitError()
{
    return testing_support::onServer() ? QStringLiteral("ORA-02291") : QStringLiteral("FOREIGN KEY constraint failed");
}
inline QString failedCommitMessage()
{
    return testing_support::onServer() ? QStringLiteral("Registro relacionado não cadastrado no sistema.")
                                       : QStringLiteral("Registro relacionado não cadastrado ou com dependentes.");
}

// Every transaction that writes an inventory into the state fails at its COMMIT, and only there: the write
// leaves a row whose deferred foreign key points at no inventory.
inline void failCommitsThatSetState(db::Connection &connection, int state)
{
    connection.executeNative(QStringLiteral("CREATE TABLE commit_check (ID_INVENTARIO NUMERIC REFERENCES"
                                            " \"korva_pcp.inventario\" (ID_INVENTARIO) DEFERRABLE INITIALLY DEFERRED)"));
    if (testing_support::onServer()) {
        connection.executeNative(QStringLiteral("CREATE FUNCTION public.fail_commit() RETURNS trigger LANGUAGE plpgsql"
                                                " AS $$BEGIN INSERT INTO commit_check VALUES (-1); RETURN NEW; END$$;"
                                                "CREATE TRIGGER fail_commit AFTER UPDATE OF SITUACAO ON"
                                                " \"korva_pcp.inventario\" FOR EACH ROW WHEN (NEW.SITUACAO = %1)"
                                                " EXECUTE FUNCTION public.fail_commit()")
                                     .arg(state));
        return;
    }
    connection.executeNative(QStringLiteral("CREATE TRIGGER fail_commit AFTER UPDATE OF SITUACAO ON"
                                            " \"korva_pcp.inventario\" WHEN NEW.SITUACAO = %1"
                                            " BEGIN INSERT INTO commit_check VALUES (-1); END")
                                 .arg(state));
}

// The external ERP connected, its inventory resource queuing changes through a procedure that records each
// call ("key letter") into `calls` and refuses the given operation letter.
inline void connectExternalErp(db::Connection &connection, QStringList &calls, const QString &refusedLetter = {})
{
    connection.executeAutonomous("INSERT INTO \"korva_mat.integracao_api\" (ID_INTEGRACAO_API, NOME, URL)"
                                 " VALUES (77, 'PROTHEUS', 'http://127.0.0.1:1')");
    connection.executeAutonomous("INSERT INTO \"korva_mat.integracao_recurso\" (ID_INTEGRACAO_RECURSO,"
                                 " ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)"
                                 " VALUES (177, 77, 'INVENTARIO', 'korva.integra_protheus')");
    connection.registerProcedure("korva.integra_protheus",
                                 [&calls, refusedLetter](db::Connection &, const QVariantList &arguments) {
                                     calls << arguments.value(0).toString() + QLatin1Char(' ')
                                                  + arguments.value(1).toString();
                                     if (arguments.value(1).toString() == refusedLetter)
                                         throw db::DbError(kErpDown);
                                 });
}

} // namespace posting_plant
