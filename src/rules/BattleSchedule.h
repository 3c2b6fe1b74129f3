#pragma once

#include <span>
#include <vector>

namespace vialmix {

/// When the battle opponent completes each container, in steps (seconds over the step time), from
/// the sources and targets of a level's solution. Empty when that gives fewer than two entries.
std::vector<float> battleSchedule(std::span<const int> from, std::span<const int> to);

} // namespace vialmix
