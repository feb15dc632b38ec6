/*
 * Classifies a status code by the first range that holds it; 200-299 is the one range that leaves
 * nothing pending.
 */
#include "Outcomes.h"

namespace webhooks {

Outcome outcomeForStatus(int statusCode)
{
    const QString withIssues = QStringLiteral("Integração com pendências");
    if (statusCode >= 200 && statusCode <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), false};
    // kOtherFailure (404) falls in this range, so failures logged under it read as client-side.
    if (statusCode >= 300 && statusCode <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), withIssues, true};
    if (statusCode >= 500 && statusCode <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), withIssues, true};
    if (statusCode == kConnectionRefused)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), true};
    // Codes between or beyond the ranges, such as 0, 415 or 512, end here and stay pending.
    return {QStringLiteral("ERRO DESCONHECIDO"), withIssues, true};
}

} // namespace webhooks
