#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "stress/RandomPlayer.h"
#include "stress/Rounds.h"

namespace vialmix {
namespace {

constexpr int kActionsPerRound = 1000;

TEST(RandomPlay, BreaksNothing) {
    std::map<std::string, int> met;
    forEachRound(8, [&](std::uint64_t seed) {
        RandomPlayer player(seed);
        player.start();
        player.play(kActionsPerRound);
        for (const auto& [name, actions] : player.met) {
            met[name] += actions;
        }
    });
    std::cout << fmt::format("{}\n", met);
}

TEST(RandomPlay, TheSameSeedAndInputGiveTheSameGameInAnotherProcess) {
    forEachRound(3, [](std::uint64_t seed) {
        RandomPlayer player(seed);
        Session& session = player.session;
        std::string answers;
        session.onAnswer = [&](auto&, const std::string& answer) { answers += answer + '\n'; };
        player.start();
        for (int look = 0; look < 20; ++look) {
            player.play(20);
            session.send("board");
            session.send("screen");
            session.send("get secret coin");
        }
        session.quit();

        const TempFolder other;
        const std::string replay = fmt::format("TMPDIR='{0}' sh '{1}' >'{0}/out' 2>'{0}/log'",
                                               other.path(), session.scriptPath());
        if (std::system(replay.c_str()) != 0) {
            session.fail("the script failed:\n" + readFile(other / "log").value_or(""));
        }
        const std::string again = readFile(other / "out").value_or("");
        if (again != answers) {
            const auto difference = std::ranges::mismatch(answers, again).in1;
            session.fail(fmt::format("the script's answer {} differs",
                                     1 + std::count(answers.begin(), difference, '\n')));
        }
    });
}

} // namespace
} // namespace vialmix
