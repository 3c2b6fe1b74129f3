/*
 * Runs a test's rounds seed by seed and turns an exception from one into a test failure that shows
 * how to repeat it.
 */
#include "stress/Rounds.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/Programs.h"

namespace vialmix {

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    // Text that does not start with a number makes stoull throw outside the try block below, so no
    // round is played.
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : fallback;
}

std::string commandFor(std::uint64_t seed) {
    // There is a current test only while one is running, so rounds must be started from inside a
    // test.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("VIALMIX_SEED={} VIALMIX_ROUNDS=1 {} --gtest_filter={}.{}", seed,
                       programPath("vialmix-tests"), test.test_suite_name(), test.name());
}

} // namespace

void forEachRound(int usualRounds, const std::function<void(std::uint64_t seed)>& round) {
    const std::uint64_t first = fromEnvironment("VIALMIX_SEED", 1);
    // The end is excluded: seed 5 with one round plays seed 5 alone.
    const std::uint64_t end = first + fromEnvironment("VIALMIX_ROUNDS", usualRounds);
    for (std::uint64_t seed = first; seed < end; ++seed) {
        // A crash leaves no chance to tell it afterwards.
        std::cout << "seed " << seed << std::endl;
        try {
            round(seed);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\nThis round alone: " << commandFor(seed);
        }
    }
}

} // namespace vialmix
