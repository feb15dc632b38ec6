/*
 * Wraps a supervisor's commands: each is timed and printed, its errors worded by
 * readableDatabaseMessage(), and the caller learns whether to go on. Service outcomes are
 * translated by fromOutcome() inside the timed work, and notePosting() adds a line of its own for
 * reverts and finalizes.
 */
#include "SupervisorSteps.h"

#include "db/Connection.h"
#include "inventory/core/Outcome.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "session/DatabaseMessage.h"

namespace plant_load {

using inventory::Outcome;

Result fromOutcome(const Outcome &outcome)
{
    switch (outcome.kind()) {
    case Outcome::Kind::Done: return {};
    case Outcome::Kind::Refused:
    case Outcome::Kind::ExternalErpRefused: return {Ending::Refused, outcome.message()};
    case Outcome::Kind::StateChanged: return {Ending::StateChanged, outcome.message()};
    // Raises the stored error for measure() to catch and record as Failed, so fromOutcome() has to
    // be called inside the measured work.
    case Outcome::Kind::Failed: outcome.rethrow();
    }
    return {Ending::Failed, QStringLiteral("unknown outcome")};
}

Result refusedUnless(const QString &refusal) { return refusal.isEmpty() ? Result{} : Result{Ending::Refused, refusal}; }

// Both arguments are kept by reference and must outlive the object. Seed 5 with index 2 starts the
// generator at 39597, index 3 at 39598, so sessions of one run draw different chances.
SupervisorSteps::SupervisorSteps(db::Connection &connection, const LoadOptions &options)
    : connection(connection), options(options), id(double(options.inventory)),
      random_(options.seed * 7919u + quint32(options.index))
{
}

CommandSample SupervisorSteps::measure(const QString &command, const std::function<Result()> &work)
{
    return plant_load::measure(command, work, [](const QString &error) { return session::readableDatabaseMessage(error); });
}

bool SupervisorSteps::run(const QString &command, const std::function<Result()> &work)
{
    return measure(command, work).ending == Ending::Done;
}

void SupervisorSteps::notePosting(const CommandSample &sample, const QString &operation)
{
    // Refused and StateChanged print nothing, as no posting was attempted; Failed is printed with
    // committed false.
    if (sample.ending == Ending::Done || sample.ending == Ending::Failed)
        printPosting({options.inventory, operation, sample.ending == Ending::Done});
}

void SupervisorSteps::revert(const QString &prefix, int count)
{
    inventory::PostingService posting(connection);
    inventory::StoredHeader header(connection, id);
    if (!run(prefix + QStringLiteral("revert checks"), [&] { return refusedUnless(posting.revertRefusal(id)); }))
        return;
    const CommandSample sample =
        measure(prefix + QStringLiteral("revert"), [&] { return fromOutcome(posting.revert(id, count, header)); });
    notePosting(sample, QStringLiteral("revert"));
}

int SupervisorSteps::releasedCount()
{
    // MAX without GROUP BY returns a row even when nothing matches, then holding NULL, which NVL
    // turns into 1. Released counts 1, 2 and 3 give 3.
    return connection
        .scalar(QStringLiteral("SELECT NVL(MAX(NUMERO_CONTAGEM_LIBERADA), 1)"
                               " FROM KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO WHERE ID_INVENTARIO = :ID"),
                {{QStringLiteral("ID"), id}})
        .toInt();
}

// The share is a probability from 0 to 1: 0.25 is true about one time in four. Each call advances
// the shared generator.
bool SupervisorSteps::chance(double share) { return std::bernoulli_distribution(share)(random_); }

} // namespace plant_load
