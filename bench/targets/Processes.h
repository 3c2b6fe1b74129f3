#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/types.h>

namespace vialmix {

/// Runs `work` in a process of its own. The caller must never have shaped or drawn anything itself,
/// so that the work meets caches as cold as those of a launch. Throws when the work does.
nlohmann::json inFreshProcess(const std::function<nlohmann::json()>& work);

/// A figure of the kernel's: "VmRSS" is the resident memory, "VmHWM" its peak.
double megabytesOf(pid_t process, const std::string& figure);

/// On a virtual machine the host may run other work on the processors that the game was given: the
/// share of their time that it took since `since`, which `processorTimes` read earlier.
struct ProcessorTimes {
    double all = 0;
    double stolen = 0;
};
ProcessorTimes processorTimes();
double stolenShareSince(const ProcessorTimes& since);

/// Of the last minute, as the kernel counts it: how many threads were running or wanted to.
double loadAverage();

} // namespace vialmix
