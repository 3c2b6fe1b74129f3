/*
 * Prints measured figures as rows of a Markdown table, head and rows through one format string so
 * that the columns line up, and reduces samples to a percentile by nearest rank.
 */
#include "targets/Table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/core.h>

namespace vialmix {
namespace {

constexpr const char* kLine = "| {:<44} | {:>8} | {:>8} | {:<6} | {} |\n";

} // namespace

void printTableHead() {
    fmt::print(kLine, "what", "measured", "at most", "", "remark");
    fmt::print("|{0:-<46}|{0:-<9}:|{0:-<9}:|{0:-<8}|{0:-<8}|\n", "");
}

void printRow(const Row& row) {
    const auto text = [&row](double value) { return fmt::format(fmt::runtime(row.format), value); };
    if (std::isnan(row.target)) {
        fmt::print(kLine, row.what, text(row.measured), "", "", row.remark);
    } else {
        fmt::print(kLine, row.what, text(row.measured), text(row.target),
                   row.measured <= row.target ? "met" : "MISSED", row.remark);
    }
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Ranks count from 1 and nothing is averaged: half of 4 samples gives rank 2, the lower middle
    // one, and half of 5 gives ceil(2.5) = 3.
    const double rank = std::ceil(share * static_cast<double>(samples.size()));
    // A share of 0 is raised to rank 1; without samples, at() throws.
    return samples.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

} // namespace vialmix
