/*
 * Plays a supervisor's round in the product closing by calling the lines and the service directly,
 * each step run under a command name of its own. A round opens the closing, then either releases
 * the next count or marks lines, passes the finalize checks and finalizes, perhaps reverting at
 * once. Each step depends on the one before it: one that does not complete ends the round, except
 * that refused finalize checks may lead to a release. Random draws through the shared steps object
 * choose between the paths.
 */
#include "ProductClosingRoad.h"

#include "SupervisorSteps.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/productclosing/ProductClosingLines.h"
#include "inventory/productclosing/ProductClosingService.h"

namespace plant_load {

namespace {

namespace closing = inventory::closing;

// Keeps this road's finalize and release figures under names of their own, as samples are grouped
// by command name.
const QString kPrefix = QStringLiteral("product ");

} // namespace

// MIN returns one row even when nothing matches, with a null value; null therefore means that the
// released count has no snapshot rows yet. It has to be asked before generateSnapshot runs for
// that count.
QString ProductClosingRoad::openingCase()
{
    const QVariant snapshotRow = steps_.connection.scalar(
        QStringLiteral("SELECT MIN(NUMERO_CONTAGEM) FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET"
                       " WHERE ID_INVENTARIO = :ID AND NUMERO_CONTAGEM = :CONTAGEM"),
        {{QStringLiteral("ID"), steps_.id}, {QStringLiteral("CONTAGEM"), steps_.releasedCount()}});
    return snapshotRow.isNull() ? QStringLiteral("open product closing, first") : QStringLiteral("open product closing, repeat");
}

void ProductClosingRoad::close()
{
    inventory::ProductClosingLines lines(steps_.connection);
    inventory::ProductClosingService service(steps_.connection);
    closing::Situation situation;
    closing::Layout layout;
    closing::Commands commands;
    // The opening is timed as one command, and the situation, layout and commands it fills in are
    // used only after it succeeded.
    if (!steps_.run(openingCase(), [&] {
            lines.openInventory(steps_.id);
            const int count = lines.releasedCount();
            service.generateSnapshot(steps_.id, count);
            lines.openChambers(steps_.id, count);
            situation = lines.situation(count, true);
            layout = lines.openLines(situation, 0);
            commands = lines.commands(situation);
            return Result{};
        }))
        return;
    const int count = situation.selectedCount;
    // The share is drawn only when both commands are enabled. With release alone enabled the count
    // is released without a draw, and with neither enabled the next condition ends the round.
    if (commands.releaseEnabled && (!commands.finalizeEnabled || steps_.chance(steps_.options.recountShare)))
        return release(service, count);
    // Marks come before the checks and are skipped where the layout has no marking bar. If they
    // could not be written, nothing is finalized.
    if (!commands.finalizeEnabled || (layout.markingBar() && !mark(lines, service)))
        return;
    // The checks are a command of their own, so that their time does not blend into that of the
    // finalize.
    const CommandSample checks = steps_.measure(kPrefix + QStringLiteral("finalize checks"), [&] {
        return refusedUnless(service.finalizeRefusal(steps_.id, count, lines.plannedCounts(), lines.lastCountedCount()));
    });
    if (checks.ending == Ending::Refused && commands.releaseEnabled)
        return release(service, count);
    if (checks.ending != Ending::Done)
        return;
    inventory::StoredHeader header(steps_.connection, steps_.id);
    const CommandSample sample = steps_.measure(kPrefix + QStringLiteral("finalize"),
                                                [&] { return fromOutcome(service.finalize(steps_.id, count, header)); });
    // The attempt is noted whatever its ending, while the revert below needs a finalize that
    // completed.
    steps_.notePosting(sample, QStringLiteral("finalize"));
    if (sample.ending == Ending::Done && steps_.undoAtOnce())
        steps_.revert(kPrefix, count);
}

// The count is read as a separate command, and a failed read skips the revert, so the initial 1 is
// not used in its place.
void ProductClosingRoad::revert()
{
    int count = 1;
    if (steps_.run(QStringLiteral("read released count"), [&] {
            count = steps_.releasedCount();
            return Result{};
        }))
        steps_.revert(kPrefix, count);
}

void ProductClosingRoad::release(inventory::ProductClosingService &service, int count)
{
    // The checks apart from the release, as for a finalize: a refusal writes nothing and takes a fraction of the time.
    if (!steps_.run(kPrefix + QStringLiteral("release checks"),
                    [&] { return refusedUnless(service.releaseRefusal(steps_.id, count)); }))
        return;
    // Reading the readdress marks is part of the timed release; one mark or more sets the flag
    // passed on.
    steps_.run(kPrefix + QStringLiteral("release"), [&] {
        service.releaseNextCount(steps_.id, count, service.readdressMarks(steps_.id) > 0);
        return Result{};
    });
}

// Both branches report how many lines they wrote, from which the report derives the time per line.
bool ProductClosingRoad::mark(inventory::ProductClosingLines &lines, inventory::ProductClosingService &service)
{
    if (steps_.chance(steps_.options.markAllShare))
        return steps_.run(QStringLiteral("mark all lines"), [&] {
            service.markAll(lines, closing::MarkAll::Select);
            // Every shown line gets its statement, whatever its mark was.
            return Result{Ending::Done, {}, lines.shownLines().recordCount()};
        });
    // Each line is decided at even odds; its check box is clicked where it shows otherwise.
    return steps_.run(QStringLiteral("mark some lines"), [&] {
        db::Query &shownLines = lines.shownLines();
        Result marked;
        // A draw is made for every shown line, clicked or not. For lines showing null, 0 and 1
        // with draws 0, 0 and 1, only the first is clicked, since null matches neither value, and
        // the count of marked lines is 1.
        for (shownLines.first(); !shownLines.eof(); shownLines.next()) {
            const int mark = steps_.chance(0.5) ? 1 : 0;
            if (const QVariant shown = lines.lineMark(); shown.isNull() || shown.toInt() != mark) {
                lines.markLine(mark);
                ++marked.lines;
            }
        }
        return marked;
    });
}

} // namespace plant_load
