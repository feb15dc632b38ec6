#include "PostgresPipeline.h"

#include "../DbError.h"
#include "PostgresConnection.h"
#include "PostgresParameters.h"
#include "PostgresStatement.h"

#include <cstdlib>
#include <libpq-fe.h>
#include <optional>

namespace db::postgres {

namespace {

// Runs sent before waiting for their answers: few round trips, and answers small enough for the socket's
// buffers, so that the server never waits to write while the workstation is still writing to it.
constexpr int kRunsPerSync = 1000;

struct Failure {
    QString message;
    // The server could not type a parameter: the runs are to be sent again with it as text.
    bool untypedParameter = false;
};

// Pipeline mode for a scope; left when the scope ends, all answers read.
class PipelineMode {
public:
    explicit PipelineMode(pg_conn *handle) : handle_(handle)
    {
        if (!PQenterPipelineMode(handle_))
            throw DbError(errorMessage(handle_, nullptr));
    }
    ~PipelineMode() { PQexitPipelineMode(handle_); }
    PipelineMode(const PipelineMode &) = delete;
    PipelineMode &operator=(const PipelineMode &) = delete;

private:
    pg_conn *handle_;
};

// The answers of `queued` commands and of the sync after them: the rows changed are added up, and the first
// failure is returned (the server skips what follows it up to the sync).
std::optional<Failure> readAnswers(pg_conn *handle, int queued, qint64 &changed)
{
    std::optional<Failure> failure;
    for (int command = 0; command < queued; ++command) {
        pg_result *result = PQgetResult(handle);
        if (!result)
            throw DbError(errorMessage(handle, nullptr));
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_FATAL_ERROR && !failure) {
            failure = Failure{errorMessage(handle, result),
                              isUntypedParameterError(PQresultErrorField(result, PG_DIAG_SQLSTATE))};
        } else if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            const char *affected = PQcmdTuples(result);
            changed += affected && *affected ? std::atoll(affected) : 0;
        }
        PQclear(result);
        // Each command's answer ends with an empty result.
        PQclear(PQgetResult(handle));
    }
    pg_result *sync = PQgetResult(handle);
    const bool synced = PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    if (!synced)
        throw DbError(errorMessage(handle, nullptr));
    return failure;
}

// One attempt at every run; the first failure, if any.
std::optional<Failure> sendAll(PostgresConnection &connection, PostgresStatement &statement,
                               const QList<QVariantMap> &parameterSets, bool untypedAsText, qint64 &changed)
{
    pg_conn *handle = connection.handle();
    const PipelineMode pipeline(handle);
    // The unnamed statement is prepared again only when a run's parameter types differ from the last ones.
    std::optional<std::vector<unsigned int>> preparedTypes;
    qsizetype next = 0;
    while (next < parameterSets.size()) {
        const qsizetype end = qMin(parameterSets.size(), next + kRunsPerSync);
        int queued = 0;
        for (; next < end; ++next) {
            bindEach(statement, parameterSets.at(next));
            const ParameterValues parameters(statement.boundValues(), untypedAsText);
            bool sent = true;
            if (preparedTypes != parameters.types()) {
                sent = PQsendPrepare(handle, "", statement.numberedSql().constData(), parameters.count(),
                                     parameters.types().data());
                preparedTypes = parameters.types();
                ++queued;
            }
            sent = sent && PQsendQueryPrepared(handle, "", parameters.count(), parameters.texts(),
                                               parameters.lengths(), parameters.formats(), 0);
            if (!sent)
                throw DbError(errorMessage(handle, nullptr));
            ++queued;
        }
        if (!PQpipelineSync(handle))
            throw DbError(errorMessage(handle, nullptr));
        if (std::optional<Failure> failure = readAnswers(handle, queued, changed))
            return failure;
    }
    return std::nullopt;
}

} // namespace

qint64 runEachPipelined(PostgresConnection &connection, PostgresStatement &statement,
                        const QList<QVariantMap> &parameterSets)
{
    connection.ensureSession();
    connection.synchroniseSessionUser();
    for (const bool untypedAsText : {false, true}) {
        connection.placeStatementSavepoint();
        qint64 changed = 0;
        const std::optional<Failure> failure = sendAll(connection, statement, parameterSets, untypedAsText, changed);
        if (!failure)
            return changed;
        run(connection.handle(), QStringLiteral("ROLLBACK TO SAVEPOINT korva_statement"));
        // A parameter only compared with NULL ("(:X IS NULL OR ...)") has no type to infer: it is sent as text.
        if (untypedAsText || !failure->untypedParameter)
            throw DbError(failure->message);
    }
    return 0;
}

} // namespace db::postgres
