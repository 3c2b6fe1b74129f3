#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Board.h"
#include "support/TempFolder.h"
#include "tools/driver/Driver.h"
#include "ui/game/Game.h"

namespace vialmix {

/// Each container's colours, bottom first.
using Tubes = std::vector<std::vector<int>>;

/// The setting with which a new player starts in the ball scene.
inline constexpr const char* kBallVersion = "version=1.7";

/// Someone who plays the whole game through the driver, on a data folder of their own. Unless the
/// options say otherwise they are online, speak American English, have the seed 1 and start at
/// 10:00 on Thursday, 5 March 2026.
///
/// What they cannot do throws, which fails the test with a description of the screen. A fault that
/// the game reported fails the test when the launch ends.
class Player {
public:
    /// Nothing runs yet, so `plainStore()` and `secretStore()` can be prepared. Each setting is
    /// "KEY=VALUE".
    explicit Player(std::vector<std::string> settings = {});
    /// Without `start` it is the real game from its boot scene.
    Player(PlatformOptions wanted, PixelSize size, Driver::Start start = {});
    ~Player();

    /// Lets the lucky wheel and the daily gift open by themselves, which they otherwise never do.
    void allowOffers();
    /// Runs until a game scene stands and its board is still.
    void boot();
    /// The same with that level as the current one.
    void bootAt(int level);
    /// Ends the launch as closing the window does.
    void quit();
    /// Quits and prepares a new launch on the same data, `secondsLater` on the clock. Call `boot`.
    void relaunch(double secondsLater = 0);

    void tap(std::string_view button);
    /// Waits for the button to come within reach, and taps it.
    void tapWhenReady(std::string_view button, double timeLimit = kTimeLimit);
    /// Counted from 1. False when the tap landed on something that covers the container.
    bool tube(int number) { return driver().tube(number); }
    /// Taps both containers and waits until the board is still.
    void move(int from, int to);
    /// Plays a shortest solution by taps. It returns as the last move starts.
    void solveLevel();
    /// Sits through the ad, or leaves it early, and waits for what follows.
    void watchAd(bool toTheEnd = true);
    /// Taps the button that asks for an ad, and closes the ad after `seconds`.
    void watchAdFor(std::string_view button, double seconds);
    /// Closes the daily gift and the lucky wheel, if they are open, without taking anything.
    void declineOffers();
    void back() { driver().key("back"); }
    /// Shows a view or a form, and lets it finish opening.
    void open(std::string_view screen);

    void wait(double seconds) { driver().wait(seconds); }
    /// `what` names the condition in the failure message. This and the waits built on it tap the
    /// rank list's continue button when it shows, so a wait for the win view leads there.
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double timeLimit = kTimeLimit);
    void waitUntilStill();
    /// Waits until the view or form is shown, and lets it finish opening.
    void waitUntilOpen(std::string_view screen, double timeLimit = kTimeLimit);

    bool isOpen(std::string_view screen) const;
    bool canTap(std::string_view button) const;
    /// Whether a label in sight contains that text.
    bool hasText(std::string_view part) const;
    BoardSnapshot board() const;
    /// The same, to ask the rules about.
    Board position() const;
    /// The scene, the open screens, the buttons within reach and the texts.
    std::string describeScreen() const;

    /// For `touch`, `drag`, `key`, `type`, `setFocus`, `screen`, `shot` and `stats`.
    Driver& driver() { return driver_.value(); }

    TempFolder folder;
    /// Those of the next launch.
    PlatformOptions options;
    /// For a test that provokes faults on purpose.
    bool allowFaults = false;

private:
    /// Seconds of game time.
    static constexpr double kTimeLimit = 30;

    void passRankList();
    [[noreturn]] void giveUp(const std::string& reason) const;

    PixelSize size_;
    Driver::Start start_;
    std::optional<Driver> driver_;
};

} // namespace vialmix
