/*
 * Turns the names on the command line into measurements and runs them in turn below one table
 * head. The exit status is 0 when all have run, 1 when one throws, which also stops those after
 * it, and 2 for an unknown name.
 */
#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "targets/Measurements.h"
#include "targets/Table.h"

namespace vialmix {
namespace {

struct Measurement {
    std::string_view name;
    void (*run)();
};

// The order here is the order of a run without names, and of the names in the usage text.
constexpr std::array<Measurement, 9> kMeasurements{{{"launch", measureLaunch},
                                                    {"play", measurePlay},
                                                    {"frames", measureSmoothness},
                                                    {"fill", measureFill},
                                                    {"pours", measurePours},
                                                    {"levels", measureLevelStarts},
                                                    {"screens", measureScreens},
                                                    {"session", measureLongSession},
                                                    {"wander", measureWandering}}};

int printUsage() {
    fmt::print(stderr, "Usage: vialmix-measure [NAME...]; without a name it measures all of:");
    for (const Measurement& measurement : kMeasurements) {
        fmt::print(stderr, " {}", measurement.name);
    }
    fmt::print(stderr, "\n");
    return 2;
}

int measure(const std::vector<std::string_view>& names) {
    std::vector<Measurement> chosen;
    // All names are looked up before anything runs, so a misspelt last name costs no measuring
    // time. The order given is kept, and a name given twice runs twice.
    for (const std::string_view name : names) {
        const auto found = std::ranges::find(kMeasurements, name, &Measurement::name);
        if (found == kMeasurements.end()) {
            return printUsage();
        }
        chosen.push_back(*found);
    }
    if (chosen.empty()) {
        chosen.assign(kMeasurements.begin(), kMeasurements.end());
    }
    printTableHead();
    for (const Measurement& measurement : chosen) {
        measurement.run();
    }
    return 0;
}

} // namespace
} // namespace vialmix

int main(int argc, char** argv) {
    try {
        // The program's own name is skipped; without arguments the two pointers are equal and the
        // list is empty, which stands for all measurements.
        return vialmix::measure({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "vialmix-measure: {}\n", error.what());
        return 1;
    }
}
