#include "WebhookConnection.h"

#include "Operations.h"
#include "db/Connection.h"
#include "db/ConnectionFactory.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "dbservices/ExternalErpIntegration.h"
#include "session/SessionRole.h"

namespace webhooks {

namespace {

// One column of the first resource whose match column equals the value (any case), under an API whose
// name contains the given one and that has a URL; empty when none matches. Column names are the
// program's own.
QString firstResourceValue(const QString &column, const QString &matchColumn, const QString &nomeApi,
                           const QString &value)
{
    // Identifiers cannot be bound as parameters, so the two column names are joined into the text
    // and must stay constants, as both callers pass them. The searched values go through
    // parameters.
    db::Query query(korva::kDataBase,
                    {QStringLiteral("select ir.") + column,
                     QStringLiteral("  from korva_mat.integracao_api ia"),
                     QStringLiteral("  join korva_mat.integracao_recurso ir on ir.id_integracao_api = ia.id_integracao_api"),
                     QStringLiteral(" where upper(ir.") + matchColumn + QStringLiteral(") = upper(:valor)"),
                     QStringLiteral("   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'"),
                     QStringLiteral("   and ia.url is not null"),
                     QStringLiteral(" order by ir.id_integracao_recurso")});
    query.param(QStringLiteral("valor")).setAsString(value);
    query.param(QStringLiteral("nomeApi")).setAsString(nomeApi);
    query.open();
    // Several rows can match, since the API name is matched by containment; the ordering makes the
    // lowest id_integracao_recurso win.
    return query.isEmpty() ? QString() : query.field(0).asString();
}

} // namespace

TConexao::TConexao() { DataModuleCreate(); }

// Defined here because unique_ptr needs the complete db::Connection to delete it, and the header
// only forward-declares that type.
TConexao::~TConexao() = default;

void TConexao::DataModuleCreate()
{
    db::Database &database = korva::libraryDatabase();
    Conexao = db::openConnection({database.paramValue(QStringLiteral("SERVER NAME")),
                                  database.paramValue(QStringLiteral("USER NAME")),
                                  database.paramValue(QStringLiteral("PASSWORD"))},
                                 database.session());
    Conexao->setSessionValue(QStringLiteral("DEFAULT COMPANY"), database.paramValue(QStringLiteral("DEFAULT COMPANY")));
    ConexaoAfterConnect();
}

void TConexao::ConexaoAfterConnect()
{
    session::enableSessionRole(*Conexao);
}

bool TConexao::RecursoHabilitado(const QString &nomeApi, const QString &nomeRecurso)
{
    return korva::RecursoIntegracaoHabilitado(nomeApi, nomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString &nomeApi, const QString &nomeRecurso)
{
    const QString servico =
        firstResourceValue(QStringLiteral("stored_procedure"), QStringLiteral("nome_recurso"), nomeApi, nomeRecurso);
    // An unmatched resource and a matched one with an empty stored_procedure both fall back to the
    // resource name.
    return servico.isEmpty() ? nomeRecurso : servico;
}

// The look-up of RetornaNomeServico with the selected and matched columns swapped.
QString TConexao::RetornaNomeRecurso(const QString &nomeApi, const QString &nomeServico)
{
    const QString recurso =
        firstResourceValue(QStringLiteral("nome_recurso"), QStringLiteral("stored_procedure"), nomeApi, nomeServico);
    return recurso.isEmpty() ? nomeServico : recurso;
}

QString TConexao::RetornaOperacao(const QString &operacao) { return operationForLetter(operacao).documentWord; }

OrderedJson TConexao::RetornaHeadJson(const QString &documento, const QString &operacao, const QString &idIntegracao)
{
    // The key goes out unquoted, so its text must already be a valid JSON number: "15" gives
    // "id_integracao":15. The operation is written as passed, without translating a letter into
    // its word.
    OrderedJson head = OrderedJson::object();
    head.add(QStringLiteral("documento"), OrderedJson::string(documento))
        .add(QStringLiteral("operacao"), OrderedJson::string(operacao))
        .add(QStringLiteral("id_integracao"), OrderedJson::numberText(idIntegracao));
    return head;
}

QString TConexao::RetornaErroJson(const QString &message)
{
    // The errorCode is a fixed string whatever the failure; an HTTP 500 without a body still
    // carries "404" here, with the real status in the message. Building the text through
    // OrderedJson escapes quotes and line breaks in the message.
    OrderedJson error = OrderedJson::object();
    error.add(QStringLiteral("errorCode"), OrderedJson::string(QStringLiteral("404")))
        .add(QStringLiteral("status"), OrderedJson::string(QStringLiteral("Erro")))
        .add(QStringLiteral("message"), OrderedJson::string(message));
    return QString::fromUtf8(error.toCompactJson());
}

double TConexao::RetornaProximoSequencial(const QString &sequenceName) { return korva::RetornaSequencial(sequenceName); }

std::optional<ServiceApi> TConexao::readApi(const QString &nomeApi)
{
    db::Query query;
    query.setConnection(Conexao.get());
    query.sql().setLines({QStringLiteral("select id_integracao_api, nome, url, usuario, senha"),
                          QStringLiteral("  from korva_mat.integracao_api"),
                          QStringLiteral(" where upper(nome) = :nome_api")});
    // Both sides are upper-cased and compared whole, unlike the containment match of the resource
    // look-ups, so part of an API name finds nothing here.
    query.param(QStringLiteral("nome_api")).setAsString(nomeApi.toUpper());
    query.open();
    // No row and a row without a URL look the same to RequestJson, which then returns its error
    // text without sending or logging.
    if (query.isEmpty() || query.fieldByName(QStringLiteral("url")).isNull())
        return std::nullopt;
    QString url = query.fieldByName(QStringLiteral("url")).asString();
    // RequestJson puts its own "/" before the service, so "base/" must become "base" to avoid a
    // double slash. Just one slash is removed.
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return ServiceApi{url, query.fieldByName(QStringLiteral("usuario")).asString().trimmed(),
                      query.fieldByName(QStringLiteral("senha")).asString().trimmed()};
}

} // namespace webhooks
