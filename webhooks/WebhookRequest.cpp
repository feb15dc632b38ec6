// The JSON request of the webhook connection: sending, reading the service's envelope and logging.

#include "IntegrationError.h"
#include "JsonHttpClient.h"
#include "Operations.h"
#include "Outcomes.h"
#include "WebhookConnection.h"

#include <QStringDecoder>
#include <nlohmann/json.hpp>

namespace webhooks {

namespace {

const QString kOutOfPattern = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Veltrana ERP! Campos esperados: status e message, por favor verifique!");

// Some services answer "mensagem" where "message" is expected.
QString withMessageMember(QString response)
{
    const QString portuguese = QStringLiteral("\"mensagem\"");
    const qsizetype at = response.indexOf(portuguese);
    if (at >= 0)
        response.replace(at, portuguese.size(), QStringLiteral("\"message\""));
    return response;
}

// JSON travels as UTF-8: an answer in another encoding is refused rather than read with guessed letters.
QString decodedAnswer(const QByteArray &body, QString &keptAside)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(body);
    if (utf8.hasError()) {
        keptAside = text;
        throw IntegrationError(QStringLiteral("A resposta do WebHooks não é um texto UTF-8 válido."));
    }
    return text;
}

// An answer shown in a message is cut to a length a user can read; the log keeps it whole.
QString readableExcerpt(const QString &response)
{
    constexpr qsizetype kShownCharacters = 200;
    return response.size() <= kShownCharacters ? response : response.left(kShownCharacters) + QStringLiteral(" …");
}

bool hasEnvelope(const QString &response)
{
    return response.contains(QLatin1String("status")) && response.contains(QLatin1String("message"));
}

QString memberText(const nlohmann::json &member)
{
    return QString::fromStdString(member.is_string() ? member.get<std::string>() : member.dump());
}

// "OK" when the envelope accepts the document, the whole answer when it has no "status"; a refusal
// throws the envelope's "message".
QString acceptedAnswer(const QString &response)
{
    const nlohmann::json answer = nlohmann::json::parse(response.toStdString(), nullptr, false);
    if (!answer.is_object())
        throw IntegrationError(QStringLiteral("Json de retorno inválido: ") + readableExcerpt(response));
    const auto status = answer.find("status");
    if (status == answer.end())
        return response;
    if (memberText(*status) == QLatin1String("OK"))
        return QStringLiteral("OK");
    const auto message = answer.find("message");
    throw IntegrationError(message == answer.end() ? QString() : memberText(*message));
}

// The socket layer's refusal reads "Socket Error # 10061" at the start of its message.
int statusForFailure(const QString &message)
{
    return message.trimmed().mid(15, 5) == QLatin1String("10061") ? kConnectionRefused : kOtherFailure;
}

// What an error status without a body means, so that the caller never reports an empty text.
QString blankErrorReason(const HttpStatusError &error)
{
    if (error.status() == 403)
        return QStringLiteral("Permissão negada");
    if (error.status() >= 300 && error.status() <= 399)
        return QStringLiteral("Redirecionamento não seguido");
    return error.reason().isEmpty() ? QStringLiteral("Erro HTTP") : error.reason();
}

QString httpErrorResult(const HttpStatusError &error)
{
    if (error.body().trimmed().isEmpty())
        return TConexao::RetornaErroJson(QStringLiteral("%1 : %2").arg(error.status()).arg(blankErrorReason(error)));
    return QString::fromUtf8(error.body());
}

} // namespace

QString TConexao::RequestJson(const QString &nomeApi, const QString &operacao, const QString &servico,
                              const QString &idIntegracao, const OrderedJson &json, int &statusCode,
                              const QString &metodoLog, const QString &jsonRetorno)
{
    const QByteArray body = json.toCompactJson();
    const QString sent = QString::fromUtf8(body);
    const QByteArray method = operationForLetter(operacao).httpMethod;
    const int logCode = operationForLetter(metodoLog).code;
    QString keptAside;
    try {
        const std::optional<ServiceApi> api = readApi(nomeApi);
        if (!api)
            return RetornaErroJson(QStringLiteral("URL API não informado."));
        QString response;
        // Consult and unknown operations send nothing, so their empty answer fails the envelope check.
        if (!method.isEmpty()) {
            const JsonResponse answer =
                sendJson({method, api->url + QLatin1Char('/') + servico, body, api->usuario, api->senha});
            statusCode = answer.status;
            response = decodedAnswer(answer.body, keptAside);
        }
        response = withMessageMember(response);
        if (!hasEnvelope(response)) {
            keptAside = response;
            throw IntegrationError(kOutOfPattern);
        }
        GravaLogIntegracao(servico, logCode, statusCode, idIntegracao, sent, response, {}, nomeApi, {});
        return jsonRetorno == QLatin1String("N") ? acceptedAnswer(response) : response;
    } catch (const HttpStatusError &error) {
        statusCode = error.status();
        const QString result = httpErrorResult(error);
        GravaLogIntegracao(servico, logCode, statusCode, idIntegracao, sent, result, {}, nomeApi, result);
        return result;
    } catch (const std::exception &failure) {
        const QString message = failureMessage(failure);
        const QString result = keptAside.isEmpty() ? RetornaErroJson(message) : keptAside;
        GravaLogIntegracao(servico, logCode, statusForFailure(message), idIntegracao, sent, result, {}, nomeApi,
                           keptAside.isEmpty() ? QString() : message);
        throw IntegrationError(message);
    }
}

} // namespace webhooks
