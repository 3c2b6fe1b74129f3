#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace vialmix {

/// A seeded generator. The standard distributions differ between libraries, so the draws are
/// mapped to their ranges here: one seed gives the same numbers everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// An integer in [low, high); `low` when that range is empty.
    int range(int low, int high);
    /// An integer in [low, high].
    int rangeInclusive(int low, int high);
    /// A real number in [low, high].
    float real(float low, float high);

    /// One item of a list that is not empty.
    template <class List>
    decltype(auto) pick(const List& items) {
        return *std::next(std::begin(items), range(0, static_cast<int>(std::size(items))));
    }

    template <class List>
    void shuffle(List& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[rangeInclusive(0, last)]);
        }
    }

private:
    struct Engine;

    int from(int low, std::int64_t count);

    std::unique_ptr<Engine> engine_;
};

/// The game's only source of chance.
Random& chance();

} // namespace vialmix
