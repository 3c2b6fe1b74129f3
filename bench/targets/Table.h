#pragma once

#include <limits>
#include <string>
#include <vector>

namespace vialmix {

inline constexpr double kNoTarget = std::numeric_limits<double>::quiet_NaN();

struct Row {
    std::string what;
    double measured = 0;
    /// The most that is allowed; `kNoTarget` for a figure that is only reported.
    double target = 0;
    /// Turns either figure into text, such as "{:.1f} ms".
    std::string format;
    std::string remark;
};

/// The table is Markdown, so that it can be pasted into docs/performance.md.
void printTableHead();
void printRow(const Row& row);

/// The value that `share` of the samples do not exceed. There must be a sample.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

} // namespace vialmix
