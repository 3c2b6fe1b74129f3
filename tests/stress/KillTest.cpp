/*
 * Kills the game process in the middle of a command and checks what its folder still holds.
 * Evening first plays in this process and records the savings after each command. Each kill
 * replays the commands up to a chosen step in a child process with its own folder, then compares
 * the files with the savings recorded around that step. This holds only while the child plays the
 * recorded game, so both get the same launch options, wallet file and commands. The second test
 * sends signals that the game is expected to handle by saving and exiting.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "core/state/DataManager.h"
#include "platform/Notice.h"
#include "platform/Random.h"
#include "stress/DriveProcess.h"
#include "stress/GoodMoves.h"
#include "stress/Rounds.h"
#include "stress/Savings.h"
#include "stress/Session.h"
#include "support/Snapshots.h"
#include "support/TestPlatform.h"
#include "tools/driver/Survey.h"

namespace vialmix {
namespace {

constexpr int kKillsPerRound = 25;
constexpr int kLongestDelayMicroseconds = 4000;
constexpr int kMostWaits = 200;
constexpr const char* kFullWallet = R"({"UserData":{"Coins":2000}})";
constexpr const char* kGames[]{"version=2.0", "version=1.7", "version=2.0", "water_group=5"};

struct Step {
    std::string command;
    /// Once it has been answered.
    Savings savings;
};

/// An evening of winning and shopping, played in this process to learn what each command earns.
class Evening {
public:
    explicit Evening(std::uint64_t seed) : session_(seed) {
        // Seeds 1, 2, 3 and 4 play version 1.7, version 2.0, water_group 5 and version 2.0 again.
        session_.settings = {kGames[seed % std::size(kGames)]};
        session_.writeFile("UserData.es3", kFullWallet);
        session_.launch();
        // Attached before the first command is sent, so the steps hold the whole script that
        // playAndKill sends again. It also gives buy and winLevel a last step to read.
        session_.onAnswer = [this](const std::string& command, auto&) { note(command); };
        session_.send("put secret coin 2000");
        session_.send("put secret level_playing 7");
        // These keep the day's offers and the rank list away.
        session_.send("put secret get_spin_day_time_key 99999");
        session_.send("put secret get_win_day_time_key 99999");
        session_.send("put plain rank_key 1");
        buy({"OpenShopView", "Ball", "BuyBall"}, {"CloseBtn"});
        winLevel();
        if (Game::currentIs(GameKind::Pipes)) {
            buy({"Setting", "Shop", "Btn_PipeSkins", "RandomBuy"}, {"ClaimBtn", "Back"});
        }
        buy({"OpenShopView", "Bg", "BuyBg"}, {"CloseBtn"});
        winLevel();
        session_.quit();
    }

    const Session& session() const { return session_; }

    std::vector<Step> steps;

private:
    using Buttons = std::initializer_list<const char*>;

    void note(const std::string& command) {
        const Savings now = Savings::read();
        // Coins may fall only in a step that changes the goods too: 2000 coins becoming 1500 with
        // the same goods would let a kill right there take the money for nothing.
        if (!steps.empty() && now.coins < steps.back().savings.coins &&
            now.goods == steps.back().savings.goods) {
            session_.fail("a price was saved without its goods");
        }
        steps.push_back({command, now});
    }

    // Each pass sends a command, which becomes a step of its own and so may be picked for a kill.
    // The session fails if the condition is still false after 200 of them.
    void waitUntil(const std::function<bool()>& condition) {
        for (int waits = 0; !condition(); ++waits) {
            if (waits == kMostWaits) {
                session_.fail("the evening is stuck");
            }
            session_.send("{}", reachableButtonPoint("AdClose") ? "tap AdClose" : "wait 0.25");
        }
    }

    void tapEach(Buttons buttons) {
        for (const char* button : buttons) {
            session_.send("wait 0.6");
            waitUntil([button] { return reachableButtonPoint(button).has_value(); });
            session_.send("tap {}", button);
        }
    }

    void buy(Buttons wayIn, Buttons wayOut) {
        const Savings before = steps.back().savings;
        tapEach(wayIn);
        tapEach(wayOut);
        // The question is put to the earlier savings: if they already hold all that is owned now,
        // the visit added nothing.
        if (before.ownsAllOf(steps.back().savings)) {
            session_.fail("nothing was bought");
        }
    }

    void winLevel() {
        const int level = steps.back().savings.level;
        const auto board = [] { return Game::current()->snapshot(); };
        GoodMoves goodMoves;
        while (const std::optional<Move> move = goodMoves.next(toBoard(board()))) {
            waitUntil(
                [&] { return !!reachablePoint(*Game::current()->containerNode(move->from)); });
            session_.send("tube {}", move->from + 1);
            // The first tap may lift nothing, and then the second would lift the target instead of
            // pouring into it. If the board has not changed, the next pass gets the same move
            // again.
            if (board().lifted) {
                session_.send("tube {}", move->to + 1);
            }
            waitUntil([&] { return !board().moving; });
        }
        // The level has to be stored before nextBtn is tapped, so that a kill while the win is
        // being shown does not cost the level.
        if (steps.back().savings.level != level + 1) {
            session_.fail("the last move has landed, and the level is not saved");
        }
        tapEach({"nextBtn"});
        // An unsolved board at rest tells the next level from the one just won, which may still be
        // there for a while.
        waitUntil([&] { return !toBoard(board()).isWon() && !board().moving; });
    }

    Session session_;
};

/// Most kills come as something is being saved; the others come anywhere.
std::size_t pickStep(const std::vector<Step>& steps, Random& dice) {
    std::vector<std::size_t> saving;
    // Step 0 has no savings before it to compare with. It is never picked, so the caller can read
    // the step before the fatal one.
    for (std::size_t step = 1; step < steps.size(); ++step) {
        if (steps[step].savings != steps[step - 1].savings) {
            saving.push_back(step);
        }
    }
    // One draw in three takes any step from 1 on; the others take a step that changed the savings.
    // The upper bound of range is excluded.
    return dice.range(0, 3) == 0 ? dice.range(1, steps.size()) : dice.pick(saving);
}

/// Whether the fatal step was still answered.
bool playAndKill(const Evening& evening, std::size_t fatalStep, const TempFolder& folder,
                 std::chrono::microseconds delay) {
    folder.write("UserData.es3", kFullWallet);
    DriveProcess game(fmt::format("--data '{}' {} 2>/dev/null", folder.path(),
                                  evening.session().launchOptions()));
    // Waiting for each answer keeps the child in step with the recording, so only the fatal
    // command races the kill.
    for (std::size_t step = 0; step < fatalStep; ++step) {
        game.send(evening.steps[step].command);
        if (!game.takeAnswer()) {
            evening.session().fail("the program ended by itself");
        }
    }
    game.send(evening.steps[fatalStep].command);
    std::this_thread::sleep_for(delay);
    game.kill();
    // Read after the kill, since the answer may have come at any moment of the delay.
    return game.takeAnswer();
}

/// Empty when the folder holds what it did before the step, or after it, or goods not yet paid for.
std::string whatWasLost(const TempFolder& folder, const Savings& before, const Savings& after) {
    Platform platform(testOptions({}, folder));
    const Savings found = Savings::read();
    // The values are dropped. These records are loaded so that damage to their files raises a
    // notice as well; Savings::read has loaded the others.
    loadRecord<SettingsData>();
    loadRecord<DailyChallengeData>();
    if (const std::vector<Notice> notices = platform.takeNotices(); !notices.empty()) {
        return "a file is damaged: " + notices.front().subject;
    }
    // Take a purchase from 2000 coins down to 1500. Finding 2000 coins passes with or without the
    // new skin, but 1500 coins pass only with it, because fewer coins than before call for the
    // goods of the finished step. Fewer than 1500 fail in any case.
    const bool isSound = found.level >= before.level && found.level <= after.level &&
                         found.coins >= std::min(before.coins, after.coins) &&
                         found.ownsAllOf(found.coins < before.coins ? after : before);
    return isSound ? "" : fmt::format("found {}; before: {}", found.text(), before.text());
}

TEST(Kills, LoseNoLevelAndNoPurchaseAndLeaveEveryFileReadable) {
    // This makes 8 rounds of 25 kills by default. A round records one evening and reuses it for
    // all its kills.
    forEachRound(200 / kKillsPerRound, [](std::uint64_t seed) {
        const Evening evening(seed);
        Random dice(seed);
        for (int kill = 0; kill < kKillsPerRound; ++kill) {
            const std::size_t step = pickStep(evening.steps, dice);
            const std::chrono::microseconds delay(dice.range(0, kLongestDelayMicroseconds));
            const TempFolder folder;
            const bool answered = playAndKill(evening, step, folder, delay);
            // An answered step must be saved in full, so its savings stand on both sides of the
            // comparison. After an unanswered one, the state before it is accepted as well.
            const std::string loss =
                whatWasLost(folder, evening.steps[answered ? step : step - 1].savings,
                            evening.steps[step].savings);
            if (!loss.empty()) {
                evening.session().fail(fmt::format("killed in command {}: {}", step + 1, loss));
            }
        }
    });
}

TEST(Kills, AShutdownOrAClosedTerminalEndsTheGameAsTheEndOfInputDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder folder;
        DriveProcess game(fmt::format("--data '{}' --seed 1 2>/dev/null", folder.path()));
        game.send("put plain last_change 7");
        // The answer shows that the value was put before the signal is sent.
        ASSERT_TRUE(game.takeAnswer());
        const int status = game.stop(signal);
        // WIFEXITED is false for a process that died of a signal, so this passes only if the game
        // caught it and exited by itself.
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the last flush failed";

        const Platform platform(testOptions({}, folder));
        EXPECT_EQ(plainStore().getInt("last_change"), 7);
    }
}

} // namespace
} // namespace vialmix
