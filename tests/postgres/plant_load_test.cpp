// A short run of the plant-load driver on a server database of its own: four supervisors (an inventory of
// each road: labels, barcodes, addresses, pallets) and five collectors on the small plant, bounded by
// rounds, whose checks at the end must all hold, also while backends are terminated under it.
#include "ProjectPrograms.h"
#include "support/ServerDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct LoadCase {
    const char *name;
    QStringList faults;
};

void PrintTo(const LoadCase &load, std::ostream *stream) { *stream << load.name; }

class PlantLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PlantLoad, ShortRunKeepsEveryInvariant)
{
    ServerDatabase server;
    QString output;
    const int status = host_app_tests::runProgram(
        QStringLiteral("bench_plant_load"),
        QStringList{QStringLiteral("--plant"), server.uri(), QStringLiteral("--scale"), QStringLiteral("small"),
                    QStringLiteral("--supervisors"), QStringLiteral("4"), QStringLiteral("--collectors"),
                    QStringLiteral("5"), QStringLiteral("--rounds"), QStringLiteral("9"), QStringLiteral("--solo-rounds"),
                    QStringLiteral("3"), QStringLiteral("--solo-reads"), QStringLiteral("10"), QStringLiteral("--rate"),
                    QStringLiteral("50"), QStringLiteral("--products"), QStringLiteral("10"), QStringLiteral("--seed"),
                    QStringLiteral("7"), QStringLiteral("--think-ms"), QStringLiteral("0")}
            + GetParam().faults,
        &output);
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("invariants: held"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("BROKEN"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("\nfinalize "))) << "label inventories were finalized";
    EXPECT_TRUE(output.contains(QLatin1String("\nproduct finalize "))) << "address and pallet inventories were finalized";
    EXPECT_FALSE(output.contains(QLatin1String("marked lines, none reverted held: 0 finalized")))
        << "the end checks met a finalized address or pallet inventory";
    EXPECT_TRUE(output.contains(QLatin1String("barcode read "))) << "collectors read under load";
    // The report's row of a command begins with its name and its count alone: both cases of the product
    // closing's opening need a baseline, else their ratio under load is not judged.
    for (const char *opening : {"open product closing, first", "open product closing, repeat"}) {
        const QRegularExpressionMatch row =
            QRegularExpression(QStringLiteral("\\n%1 +(\\d+) ").arg(QLatin1String(opening))).match(output);
        EXPECT_TRUE(row.hasMatch() && row.captured(1).toInt() > 0) << opening << " has a baseline";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, PlantLoad,
                         ::testing::Values(LoadCase{"Plain", {}},
                                           LoadCase{"BackendsTerminated", {QStringLiteral("--terminate-every"),
                                                                           QStringLiteral("0.05")}}),
                         [](const ::testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

} // namespace
