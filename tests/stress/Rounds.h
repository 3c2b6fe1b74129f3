#pragma once

#include <cstdint>
#include <functional>

namespace vialmix {

/// Plays `usualRounds` rounds with the seeds 1, 2, 3 ..., unless the environment's VIALMIX_ROUNDS
/// and VIALMIX_SEED ask for others. A round fails by throwing; the test then fails with the command
/// that plays that round alone, and goes on with the next.
void forEachRound(int usualRounds, const std::function<void(std::uint64_t seed)>& round);

} // namespace vialmix
