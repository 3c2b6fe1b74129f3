/*
 * Turns a solution into completion times: it finds the moves that first reach new targets, sums
 * them from the last one backwards, then shortens the start and the end.
 */
#include "rules/BattleSchedule.h"

#include <numeric>
#include <set>

namespace vialmix {
namespace {

/// The moves that first reach each target. The last two sources stand for the spare tubes.
std::vector<int> firstArrivals(std::span<const int> from, std::span<const int> to) {
    std::set<int> seen;
    // Repeated sources count once, so the walk back goes on until it has two distinct ones.
    for (auto source = from.rbegin(); source != from.rend() && seen.size() < 2; ++source) {
        seen.insert(*source);
    }
    std::vector<int> arrivals;
    for (std::size_t move = 0; move < to.size(); ++move) {
        if (seen.insert(to[move]).second) {
            arrivals.push_back(static_cast<int>(move));
        }
    }
    return arrivals;
}

} // namespace

std::vector<float> battleSchedule(std::span<const int> from, std::span<const int> to) {
    const std::vector<int> arrivals = firstArrivals(from, to);
    const std::size_t count = arrivals.size();
    if (count < 2) {
        return {};
    }
    std::vector<float> sums(count);
    std::partial_sum(arrivals.rbegin(), arrivals.rend(), sums.begin());

    const float headStart = 0.75f * (sums[0] + 1) + 0.5f * (sums[1] - sums[0]);
    std::vector<float> steps{0.25f * (sums[0] + 1)};
    // Arrivals 1, 2, 5 give sums 5, 7, 8 and a head start of 5.5, so the steps are 1.5, 2.5 and 3.
    for (std::size_t entry = 1; entry < count; ++entry) {
        const bool isFinalSprint = entry >= 2 && entry + 2 >= count;
        const float sprint = isFinalSprint ? 0.5f * (sums[entry] - sums[entry - 1]) : 0.0f;
        steps.push_back(sums[entry] + 1 - sprint - headStart);
    }
    return steps;
}

} // namespace vialmix
