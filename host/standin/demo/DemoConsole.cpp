#include "DemoSteps.h"

namespace standin::demo {

// Written on the autonomous file's own handle, as everything there must commit at once.
void writeIntegrationConsole(db::Connection &connection)
{
    connection.executeAutonomous(QStringLiteral(
        "INSERT INTO \"korva_mat.integracao_api\" (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
        " VALUES (1, 'VeltranaWebhooks', 'http://127.0.0.1:8089', 'veltrana', 'veltrana');"
        "INSERT INTO \"korva_mat.integracao_recurso\" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
        " STORED_PROCEDURE, FREQUENCIA, RESOLVE_AUTOMATICO)"
        " VALUES (1, 1, 'Inventario', 'inventario', 0, 0)"));
}

} // namespace standin::demo
