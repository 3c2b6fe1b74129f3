/*
 * Checks how a command line is read and how failures come out. The helper puts the program's name
 * in front and hands over a body that stands for the program's work. When the options are good the
 * body's result is the exit code; bad options give 2, and an exception from the body gives 1.
 */
#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "app/CommandLine.h"

namespace vialmix {
namespace {

int run(CommandLine& commandLine, std::vector<const char*> arguments,
        const std::function<int()>& body) {
    // By convention the first argument is the program itself, and options start after it.
    arguments.insert(arguments.begin(), "program");
    return commandLine.run(static_cast<int>(arguments.size()), arguments.data(), body);
}

TEST(CommandLineTest, ReadsTheSharedOptions) {
    CommandLine commandLine("program", "");
    // The 7 can only come from the body, so it proves that the body ran. A comma does not split a
    // value, and `--set=c=` keeps its second equals sign with nothing after it.
    EXPECT_EQ(run(commandLine, {"--set", "a=1", "--size", "540x960", "--set", "b=2,3", "--set=c="},
                  [] { return 7; }),
              7);
    EXPECT_THAT(commandLine.options.overrides, testing::ElementsAre("a=1", "b=2,3", "c="));
    EXPECT_EQ(commandLine.size, (PixelSize{540, 960}));
}

TEST(CommandLineTest, WhateverGoesWrongGivesOneLineAndANonZeroExit) {
    // The first six are refused while the options are read. The last has no options to refuse, so
    // the body runs and throws.
    const std::pair<std::vector<const char*>, int> cases[] = {{{"--size", "540"}, 2},
                                                              {{"--size", "0x960"}, 2},
                                                              {{"--nonsense"}, 2},
                                                              {{"--set"}, 2},
                                                              {{"--resources", "/no/such"}, 2},
                                                              {{"--data", ""}, 2},
                                                              {{}, 1}};
    for (const auto& [arguments, exitCode] : cases) {
        CommandLine commandLine("program", "");
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(commandLine, arguments, []() -> int { throw std::runtime_error("broken"); }),
                  exitCode);
        // The pattern must match the whole output, so a second line would fail it.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("program: [^\n]+\n"));
    }
}

TEST(CommandLineTest, AnEmptyOrOutOfRangeValueIsRefusedByTheOptionsName) {
    // The error must name the option at fault: an empty `--data` is reported even though a good
    // seed follows. 18446744073709551616 is 2^64, one more than the seed can hold, and hexadecimal
    // is refused too.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--data=", "--seed", "2"}, "--data"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
    };
    for (const auto& [arguments, option] : cases) {
        CommandLine commandLine("program", "");
        std::uint64_t seed = 0;
        commandLine.parser().add_option("--seed", seed)->check(refuseBadSeed);
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(commandLine, arguments, [] { return 0; }), 2) << option;
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("program: " + option + ": [^\n]+\n"));
    }

    CommandLine commandLine("program", "");
    std::uint64_t seed = 0;
    commandLine.parser().add_option("--seed", seed)->check(refuseBadSeed);
    // One less than the refused 2^64 is the largest seed, and must arrive unchanged.
    EXPECT_EQ(run(commandLine, {"--seed", "18446744073709551615"}, [] { return 7; }), 7);
    EXPECT_EQ(seed, std::numeric_limits<std::uint64_t>::max());
}

} // namespace
} // namespace vialmix
