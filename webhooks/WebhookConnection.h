#pragma once

#include "OrderedJson.h"

#include <QString>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

namespace webhooks {

// The webhook service's address and credentials as the integration console holds them.
struct ServiceApi {
    QString url;      // without a trailing "/"
    QString usuario;
    QString senha;
};

// Sends JSON documents to the webhook service configured in the integration console, checks the
// service's "status"/"message" answer and logs every exchange.
//
// It lives for one posting. Creating it opens a second connection of its own with the host's session
// parameters: the service's credentials are read there, and the log rows are written there at once, so
// they remain when the caller's transaction rolls back. Configuration look-ups and the log's sequence run
// on "Data_Base", in the caller's session.
class TConexao {
public:
    // Opens the own connection; a failure to connect reaches the creator.
    TConexao();
    ~TConexao();
    TConexao(const TConexao &) = delete;
    TConexao &operator=(const TConexao &) = delete;

    // True when the resource (name equal, any case) belongs to an API whose name contains the given one
    // (any case) and that has a URL.
    bool RecursoHabilitado(const QString &nomeApi, const QString &nomeRecurso);
    // The service path of the resource under the API; the resource name when it has none.
    QString RetornaNomeServico(const QString &nomeApi, const QString &nomeRecurso);
    // The resource whose service path is the given one under the API; the service name when none.
    QString RetornaNomeRecurso(const QString &nomeApi, const QString &nomeServico);
    // "delete" for "D", "insert" for "I", "update" for anything else.
    static QString RetornaOperacao(const QString &operacao);
    // {"documento": ..., "operacao": ..., "id_integracao": <the key's text as a number>}.
    static OrderedJson RetornaHeadJson(const QString &documento, const QString &operacao, const QString &idIntegracao);
    // {"errorCode": "404", "status": "Erro", "message": <message>} as compact text.
    static QString RetornaErroJson(const QString &message);
    // Next value of a sequence; "Sequence <name> não existe!" when it cannot be read.
    double RetornaProximoSequencial(const QString &sequenceName);

    // Sends the document to the API's URL + "/" + service with the operation's method, interprets the
    // answer and logs the exchange under the log operation. statusCode receives the HTTP status.
    // With jsonRetorno "N" the result is "OK" for an accepted document; otherwise the answer's text.
    // Failures other than an HTTP error status are logged and thrown (IntegrationError).
    QString RequestJson(const QString &nomeApi, const QString &operacao, const QString &servico,
                        const QString &idIntegracao, const OrderedJson &json, int &statusCode,
                        const QString &metodoLog, const QString &jsonRetorno);

    // One log row for the exchange, superseding the earlier pending rows of the same resource, operation
    // and key; the resource's pointer and last message are set when nothing was pending. Nothing is
    // logged when no resource matches the service.
    void GravaLogIntegracao(const QString &servico, int operacaoCodigo, int statusCode, const QString &chave,
                            const QString &jsonEnvio, const QString &jsonRetorno, const QString &prefixo,
                            const QString &nomeApi, const QString &mensagem);

private:
    void DataModuleCreate();
    void ConexaoAfterConnect();
    // TDadosAPI: the API of exactly that name (any case), when it has a URL.
    std::optional<ServiceApi> readApi(const QString &nomeApi);

    std::unique_ptr<db::Connection> Conexao;
};

} // namespace webhooks
