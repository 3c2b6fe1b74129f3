#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "stress/RandomPlayer.h"
#include "stress/Rounds.h"
#include "support/Player.h"

namespace vialmix {
namespace {

constexpr int kActionsPerRound = 1000;

/// Draws of chance that a player meets at once in the ball game: the stand-in for a level beyond
/// the last one, the lucky wheel's prize, and a board on which some balls were moved.
constexpr std::array kChanceScript{"put secret level_playing 3000",
                                   "wait 8",
                                   "board",
                                   "tap freeBtn",
                                   "wait 10",
                                   "tap GetGift",
                                   "wait 5",
                                   "get secret coin",
                                   "get secret hint",
                                   "get secret undo",
                                   "get secret passHint",
                                   "get secret tip_hint",
                                   "tube 1",
                                   "tube 11",
                                   "tube 2",
                                   "tube 12",
                                   "tube 3",
                                   "tube 11",
                                   "wait 3",
                                   "board"};

/// What the game answered to that script, launched with `seed`.
std::string answersToChanceScript(std::uint64_t seed) {
    Session session(seed);
    session.settings = {kBallVersion};
    std::string answers;
    session.onAnswer = [&](auto&, const std::string& answer) { answers += answer + '\n'; };
    session.launch();
    for (const std::string_view command : kChanceScript) {
        session.send("{}", command);
    }
    session.quit();
    return answers;
}

/// FNV-1a: the same value from every compiler and library.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    return hash;
}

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

// A change that alters what one seed gives alters every seeded game, and every script that a
// player sent with a report of a fault. The pinned value makes such a change a choice.
TEST(RandomPlay, OneSeedGivesThePinnedGame) {
    constexpr std::uint64_t kPinned = 420251011616157736;
    const std::string answers = answersToChanceScript(1);
    EXPECT_NE(fingerprint(answersToChanceScript(2)), fingerprint(answers))
        << "the script no longer meets what chance decides";
    EXPECT_EQ(fingerprint(answers), kPinned)
        << "seed 1 gives another game than before; if that is meant, pin the new value\n"
        << answers;
}

} // namespace
} // namespace vialmix
