/*
 * Carries out the simulate-counts choice that the option parser has already read and writes the
 * outcome as text. The word "list" prints a table of started inventories; any other value runs the
 * simulation and prints its totals. In both cases the database call returns before the first line
 * is written, so an exception leaves no partial report on the stream.
 */
#include "CountSimulationCommand.h"

#include "host/standin/simulation/StartedInventories.h"

#include <QTextStream>

namespace korvahost {

namespace {

void listStartedInventories(db::Connection &connection, QTextStream &out)
{
    const auto inventories = standin::startedInventories(connection);
    if (inventories.empty()) {
        out << "No started inventory.\n";
        return;
    }
    // Negative widths align left, positive ones right. They are minimum widths, so longer text
    // shifts the rest of its row. Change them together with the widths in the loop below, or the
    // headings no longer stand over their columns.
    out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
               .arg(QStringLiteral("Inventory"), -9)
               .arg(QStringLiteral("Warehouse"), -36)
               .arg(QStringLiteral("Operation kind"), -18)
               .arg(QStringLiteral("Counted by"), -19)
               .arg(QStringLiteral("Count"), -7)
               .arg(QStringLiteral("Barcode reads"), 13)
               .arg(QStringLiteral("Items"));
    // The count cell is built first and then padded as one text: released 2 of 3 planned gives "2
    // of 3", six characters filled to seven.
    for (const standin::StartedInventory &inventory : inventories)
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                   .arg(inventory.id, 9)
                   .arg(inventory.warehouse, -36)
                   .arg(inventory.operationKind, -18)
                   .arg(inventory.countedBy, -19)
                   .arg(QStringLiteral("%1 of %2").arg(inventory.releasedCount).arg(inventory.plannedCounts), -7)
                   .arg(inventory.barcodeReads, 13)
                   .arg(inventory.items);
    out << "Count: the released count, which the next collector round reads into, of the counts the operation"
           " plans.\nAn inventory with barcode reads is closed in the count-closing window.\n";
}

void printSummary(const standin::CountSimulationSettings &settings, const standin::CountSimulationSummary &summary,
                  QTextStream &out)
{
    out << "Inventory " << settings.inventoryId << ", count " << summary.countNumber << ":\n"
        << "  labels counted   " << summary.labelsCounted << '\n'
        << "  missing          " << summary.missing << '\n'
        << "  misplaced        " << summary.misplaced << '\n'
        << "  surplus          " << summary.surplus << '\n'
        << "  products added   " << summary.productsAdded << '\n'
        << "  pallets          " << summary.pallets << '\n'
        << "  barcode reads    " << summary.barcodeReads << '\n'
        << "  unknown codes    " << summary.unknownCodes << '\n';
}

} // namespace

void runCountSimulation(db::Connection &connection, const HostOptions &options, QTextStream &out)
{
    // The comparison is case-sensitive, as in the option parser, where "List" would already have
    // been refused as not being a number.
    if (options.simulateCounts == QLatin1String("list")) {
        listStartedInventories(connection, out);
        return;
    }
    printSummary(options.simulation, standin::simulateCounts(connection, options.simulation), out);
}

} // namespace korvahost
