#include <algorithm>
#include <random>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

#include "core/localisation/LocalizationManager.h"
#include "targets/MeasuredGame.h"
#include "targets/Measurements.h"
#include "targets/Processes.h"
#include "targets/Table.h"
#include "tools/driver/Survey.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

using nlohmann::json;

// Minutes of game time.
constexpr double kWarmMinute = 2;
constexpr double kLastMinute = 20;
constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;
constexpr double kLookingSeconds = 2;
constexpr double kSettlingSeconds = 3;
constexpr int kMostTriesToLeave = 120;
constexpr std::uint32_t kSeed = 7;

/// Besides the ways on from a win, these lead back to the board from what a random tap opens.
constexpr const char* kWaysBack[] = {"Back", "BackBtn"};

/// Plays at random, on a clock of game time.
class Wanderer {
public:
    Wanderer(MeasuredGame& game, bool changesLanguage)
        : game_(game), changesLanguage_(changesLanguage) {}

    double minutes() const { return seconds_ / 60; }

    void step() {
        const int choice = std::uniform_int_distribution(0, 99)(random_);
        if (choice < 40) {
            openScreen();
        } else if (choice < 62) {
            tapAnything();
        } else if (choice < 85) {
            play();
        } else if (choice < 95) {
            switchScene();
        } else if (changesLanguage_ && !LocalizationManager::IsNull()) {
            // As the language list does.
            const auto language = std::uniform_int_distribution(0, kLanguageCount - 1)(random_);
            LocalizationManager::Instance()->ChangeLang(static_cast<LanguageEnum>(language));
        }
        look(kLookingSeconds);
        leave();
    }

    /// On the board, as long as the cache of pictures takes to forget what was shown before.
    void settle() { look(kSettlingSeconds); }

private:
    void look(double seconds) {
        const int frames = framesIn(seconds);
        for (int frame = 0; frame < frames; ++frame) {
            game_.frame();
            seconds_ += kFrame;
        }
    }

    /// A battle's rival may win first, and cover the board.
    void play() {
        try {
            game_.player.solveLevel();
        } catch (const std::runtime_error&) {
        }
    }

    void openScreen() {
        const std::vector<std::string> names = ScreenDirectory::names();
        ScreenDirectory::open(names.at(pick(names.size())));
    }

    /// Anything but the way out of the game.
    void tapAnything() {
        const std::vector<Screen::Control> buttons = game_.player.driver().screen().buttons;
        if (!buttons.empty() && !game_.player.isOpen("QuitConfirmUIForm")) {
            game_.player.driver().tap(buttons.at(pick(buttons.size())).name);
        }
    }

    void switchScene() {
        if (game_.player.driver().tap("waterBtn")) {
            look(kLookingSeconds);
        }
    }

    /// Back to a board that can be played, by the back key and the buttons that close things.
    void leave() {
        for (int attempt = 0; !isOnBoard(); ++attempt) {
            if (attempt == kMostTriesToLeave) {
                throw std::runtime_error("lost in the game\n" + game_.player.describeScreen());
            }
            const auto tap = [this](const char* button) {
                return game_.player.driver().tap(button);
            };
            const bool tapped =
                std::ranges::any_of(kWaysOn, tap) || std::ranges::any_of(kWaysBack, tap);
            if (!tapped && attempt % 3 == 2) {
                // Some screens are left only by taking what they offer.
                tapAnything();
            } else if (!tapped) {
                game_.player.back();
            }
            look(0.5);
        }
    }

    bool isOnBoard() const {
        const Game* game = Game::current();
        return game && !game->snapshot().tubes.empty() && !game->snapshot().moving &&
               ScreenDirectory::openNames().size() <= 1 && !!reachableButtonPoint("Restart");
    }

    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    MeasuredGame& game_;
    bool changesLanguage_;
    std::mt19937 random_{kSeed};
    double seconds_ = 0;
};

json wander(bool changesLanguage) {
    MeasuredGame game(kPipeGame);
    game.enter();
    Wanderer wanderer(game, changesLanguage);
    json memory;
    for (const double minute : {kWarmMinute, kLastMinute}) {
        while (wanderer.minutes() < minute) {
            wanderer.step();
        }
        wanderer.settle();
        memory.push_back({megabytesOf(getpid(), "VmRSS"), megabytesOf(getpid(), "RssFile")});
    }
    return memory;
}

} // namespace

void measureWandering() {
    for (const bool changesLanguage : {false, true}) {
        const json memory = inFreshProcess([=] { return wander(changesLanguage); });
        const double before = memory.at(0).at(0);
        const double after = memory.at(1).at(0);
        // Each language that is new to a launch brings fonts, which stay; see docs/performance.md.
        printRow({fmt::format("{:.0f} minutes of random play{}: more memory", kLastMinute,
                              changesLanguage ? ", in any language" : ""),
                  (after / before - 1) * 100, changesLanguage ? kNoTarget : 10, "{:.1f}%",
                  fmt::format("{:.0f} MB at minute {:.0f}, {:.0f} MB at {:.0f}; of them files, "
                              "such as fonts, {:.0f} and {:.0f}",
                              before, kWarmMinute, after, kLastMinute,
                              memory.at(0).at(1).get<double>(), memory.at(1).at(1).get<double>())});
    }
}

} // namespace vialmix
