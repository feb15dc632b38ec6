#pragma once

#include <QRandomGenerator>
#include <algorithm>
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

    // Exactly count of size places marked, chosen at random (a partial shuffle); count is capped at size.
    std::vector<bool> marks(std::size_t size, std::size_t count)
    {
        std::vector<std::size_t> order(size);
        for (std::size_t index = 0; index < size; ++index)
            order[index] = index;
        std::vector<bool> marked(size, false);
        for (std::size_t index = 0; index < std::min(count, size); ++index) {
            std::swap(order[index], order[std::size_t(between(int(index), int(size) - 1))]);
            marked[order[index]] = true;
        }
        return marked;
    }

    template <typename T>
    const T &pick(const std::vector<T> &items)
    {
        return items[std::size_t(between(0, int(items.size()) - 1))];
    }

private:
    QRandomGenerator engine_;
};

} // namespace standin::demo
