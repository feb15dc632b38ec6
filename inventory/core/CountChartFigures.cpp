#include "CountChartFigures.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace inventory {

namespace {

// Adds each net to the missing or surplus of its name, keeping the names in the order they first come.
QList<KgDivergence> splitByName(const QList<std::pair<QString, double>> &nets)
{
    QList<KgDivergence> divergences;
    QHash<QString, qsizetype> positions;
    for (const auto &[name, net] : nets) {
        auto position = positions.constFind(name);
        if (position == positions.cend()) {
            position = positions.insert(name, divergences.size());
            divergences.append({name, 0, 0});
        }
        KgDivergence &divergence = divergences[*position];
        (net < 0 ? divergence.missingKg : divergence.surplusKg) += std::abs(net);
    }
    return divergences;
}

// The lines summed per product under the name nameOf gives, in the order of each pair's first line.
QList<std::pair<QString, double>> nettedPerProduct(const QList<DivergenceLine> &lines,
                                                   QString (*nameOf)(const DivergenceLine &))
{
    QList<std::pair<QString, double>> nets;
    QHash<std::pair<QString, qint64>, qsizetype> positions;
    for (const DivergenceLine &line : lines) {
        const std::pair<QString, qint64> key{nameOf(line), line.product};
        auto position = positions.constFind(key);
        if (position == positions.cend()) {
            position = positions.insert(key, nets.size());
            nets.append({key.first, 0});
        }
        nets[*position].second += line.countedMinusStockKg;
    }
    return nets;
}

QString chamberOf(const DivergenceLine &line) { return line.chamber; }
QString groupOf(const DivergenceLine &line) { return line.group; }

} // namespace

QList<KgDivergence> divergenceByChamber(const QList<DivergenceLine> &lines)
{
    return splitByName(nettedPerProduct(lines, &chamberOf));
}

QList<KgDivergence> divergenceByGroup(const QList<DivergenceLine> &lines)
{
    QList<KgDivergence> groups = splitByName(nettedPerProduct(lines, &groupOf));
    std::sort(groups.begin(), groups.end(), [](const KgDivergence &a, const KgDivergence &b) { return a.name < b.name; });
    return groups;
}

} // namespace inventory
