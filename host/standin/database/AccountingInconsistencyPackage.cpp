// Package KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL. The stand-in's online accounting records its errors per
// user in korva_fis.erro_contabilizacao_online (on the embedded store, in its autonomous file);
// grava_inconsistencia lists the session user's errors in the session's korva_fis.inconsistencia_contabilizacao,
// zera_inconsistencia consumes them.
#include "HostPackages.h"
#include "NativeSql.h"

namespace standin {

namespace {

void recordInconsistencies(db::Connection &connection)
{
    execute(connection, QStringLiteral("DELETE FROM \"korva_fis.inconsistencia_contabilizacao\""));
    execute(connection,
            QStringLiteral("INSERT INTO \"korva_fis.inconsistencia_contabilizacao\""
                           " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                           " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
                           " FROM \"korva_fis.erro_contabilizacao_online\""
                           " WHERE upper(USUARIO) = upper(:usuario) ORDER BY ID_ERRO_CONTABILIZACAO"),
            {{QStringLiteral("usuario"), connection.userName()}});
}

// The recorded errors are removed on the autonomous handle, so their removal holds whatever the session does.
void clearInconsistencies(db::Connection &connection)
{
    QString user = connection.userName();
    user.replace(QLatin1Char('\''), QLatin1String("''"));
    connection.executeAutonomous(
        QStringLiteral("DELETE FROM \"korva_fis.erro_contabilizacao_online\" WHERE upper(USUARIO) = upper('%1')").arg(user));
    execute(connection, QStringLiteral("DELETE FROM \"korva_fis.inconsistencia_contabilizacao\""));
}

} // namespace

void registerAccountingInconsistencyPackage(db::Connection &connection)
{
    connection.registerProcedure(QStringLiteral("korva_fis.pkg_inconsistencia_contabil.grava_inconsistencia"),
                                 [&connection](db::Connection &, const QVariantList &) {
                                     recordInconsistencies(connection);
                                 });
    connection.registerProcedure(QStringLiteral("korva_fis.pkg_inconsistencia_contabil.zera_inconsistencia"),
                                 [&connection](db::Connection &, const QVariantList &) {
                                     clearInconsistencies(connection);
                                 });
}

} // namespace standin
