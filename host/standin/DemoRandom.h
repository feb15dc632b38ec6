#pragma once

#include <QRandomGenerator>
#include <vector>

namespace standin::demo {

// The generator's only source of chance: seeded once, so a seed always yields the same plant.
class DemoRandom {
public:
    explicit DemoRandom(quint32 seed) : engine_(seed) {}

    // A whole number from low to high, both included.
    int between(int low, int high) { return low + int(engine_.bounded(quint32(high - low + 1))); }
    double between(double low, double high) { return low + engine_.generateDouble() * (high - low); }
    bool chance(double probability) { return engine_.generateDouble() < probability; }

    template <typename T>
    const T &pick(const std::vector<T> &items)
    {
        return items[std::size_t(between(0, int(items.size()) - 1))];
    }

private:
    QRandomGenerator engine_;
};

} // namespace standin::demo
