/*
 * Maps engine output to ranges in `from`, where every draw ends. An empty range uses up no engine
 * step.
 */
#include "platform/Random.h"

#include <cmath>
#include <random>

namespace vialmix {

struct Random::Engine {
    std::mt19937_64 next;
};

Random::Random(std::uint64_t seed)
    : engine_(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

Random::~Random() = default;

int Random::range(int low, int high) {
    // Widened first, since the span from the lowest int to the highest overflows an int.
    return from(low, std::int64_t{high} - low);
}

int Random::rangeInclusive(int low, int high) {
    return from(low, std::int64_t{high} - low + 1);
}

float Random::real(float low, float high) {
    constexpr int kSteps = 1 << 24;
    return std::lerp(low, high, static_cast<float>(rangeInclusive(0, kSteps)) / kSteps);
}

int Random::from(int low, std::int64_t count) {
    if (count <= 0) {
        return low;
    }
    // A 64-bit draw leaves a 32-bit range without any bias that could be noticed.
    const auto offset = engine_->next() % static_cast<std::uint64_t>(count);
    // With low -3, count 7 and a draw of 12, the offset is 5 and the result 2.
    return static_cast<int>(low + static_cast<std::int64_t>(offset));
}

} // namespace vialmix
