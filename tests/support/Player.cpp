/*
 * Drives the game as a player would, by taps and by running frames until something has happened.
 * Most actions rest on waitUntil, which advances game time frame by frame and throws with a
 * description of the screen when its limit has passed. The driver exists from construction or
 * relaunch until quit, and the methods that touch the game need it. Options and data folder
 * outlive a launch, which is how relaunch continues from where quit left off.
 */
#include "support/Player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/Launch.h"
#include "challenges/rank/RankViewCtr.h"
#include "core/state/GameState.h"
#include "core/state/GrantHistory.h"
#include "core/state/SceneNumber.h"
#include "economy/gifts/FirstWinViewCtr.h"
#include "economy/wheel/SpinTimeCtr.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "rules/Solver.h"
#include "support/Snapshots.h"
#include "support/TestPlatform.h"
#include "tools/driver/Survey.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

namespace {

constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;
/// Longer than any screen takes to pop in.
constexpr double kOpeningSeconds = 0.6;

constexpr std::string_view kOfferDayKeys[] = {SpinTimeCtr::getSpinDayTime,
                                              FirstWinViewCtr::getWinDayTime};
constexpr std::string_view kWheelShownKey = "first_open_spin";

/// As many days given as are kept, all ahead of any clock that a test sets: with nothing to tell
/// how many more lie ahead, the offers wait for them.
void putOffOffers() {
    const int lastDay = Date{9999, 1, 1}.dayNumber();
    for (const std::string_view key : kOfferDayKeys) {
        const GrantHistory days(key, 1);
        int previous = secretStore().getInt(key, -1);
        // Covers kKeptGrants consecutive days that end with lastDay. Each call passes the day
        // before it as the previous one; the first passes the stored value, or -1 if there is
        // none.
        for (int day = lastDay - static_cast<int>(kKeptGrants) + 1; day <= lastDay; ++day) {
            days.add(std::exchange(previous, day), day);
        }
        secretStore().setInt(key, lastDay);
    }
    plainStore().setInt(kWheelShownKey, 1);
}

} // namespace

Player::Player(std::vector<std::string> settings)
    : Player({.overrides = std::move(settings)}, Driver::kUsualSize) {}

// The options are built from the data folder, so folder must stay declared before options in the
// class.
Player::Player(PlatformOptions wanted, PixelSize size, Driver::Start start)
    : options(testOptions(std::move(wanted), folder)),
      size_(size),
      start_(start ? std::move(start) : startingWith(kBootScene)) {
    driver_.emplace(options, size_, start_);
    // Only the constructor puts the offers off. A relaunch leaves the keys alone, so offers
    // allowed once are not put off again.
    putOffOffers();
}

Player::~Player() {
    quit();
}

void Player::allowOffers() {
    for (const std::string_view key : kOfferDayKeys) {
        secretStore().remove(key);
    }
    plainStore().remove(kWheelShownKey);
}

void Player::boot() {
    // A current game is not enough: its board may still have no containers.
    waitUntil([] { return Game::current() && !Game::current()->snapshot().tubes.empty(); },
              "a game scene");
    waitUntilStill();
}

void Player::bootAt(int level) {
    // The level must be stored before the first frames run, as boot plays on into the game scene.
    secretStore().setInt(kLevelPlayingKey, level);
    boot();
}

// Does nothing without a launch, so the destructor may follow an explicit quit. Faults are
// reported by EXPECT_TRUE, which records a failure and goes on, so the launch is still closed.
void Player::quit() {
    if (driver_) {
        EXPECT_TRUE(allowFaults || faultCount() == 0) << "the game reported faults; see stderr";
        // Keeps the time reached, to which relaunch adds its seconds: relaunch(3600) starts one
        // hour after the quit.
        options.startTime = wallClock().now();
        driver_.reset();
    }
}

void Player::relaunch(double secondsLater) {
    quit();
    options.startTime = options.startTime.value() + secondsLater;
    driver_.emplace(options, size_, start_);
}

void Player::tap(std::string_view button) {
    if (!driver().tap(button)) {
        giveUp(fmt::format("no tap can reach the button '{}'", button));
    }
}

void Player::tapWhenReady(std::string_view button, double timeLimit) {
    // The rank list may be tapped away during this wait, and the final tap still throws if the
    // button cannot be reached.
    waitUntil([&] { return canTap(button); }, fmt::format("the button '{}'", button), timeLimit);
    tap(button);
}

void Player::move(int from, int to) {
    tube(from);
    tube(to);
    waitUntilStill();
}

void Player::solveLevel() {
    waitUntilStill();
    // Containers count from 1 here and 0 means that none is lifted. Tapping the lifted one puts it
    // down; otherwise the first tap of the solution would act on it.
    if (const int lifted = board().lifted) {
        tube(lifted);
    }
    const std::optional<std::vector<Move>> solution = solve(position());
    if (!solution) {
        giveUp("the board cannot be won");
    }
    for (const Move& step : *solution) {
        // Waiting before each move instead of after it lets the method return while the last one
        // is still under way.
        waitUntilStill();
        for (const int index : {step.from, step.to}) {
            // Solver moves count from 0 and tube counts from 1: a move from 0 to 3 taps containers
            // 1 and 4.
            waitUntil([index] { return !!reachablePoint(*Game::current()->containerNode(index)); },
                      fmt::format("container {} to come within reach", index + 1));
            tube(index + 1);
        }
    }
}

void Player::watchAd(bool toTheEnd) {
    waitUntilOpen("AdScreen");
    wait(toTheEnd ? 3.2 : 0.5);
    tap("AdClose");
    wait(0.6);
}

// Unlike watchAd, this does not wait for the ad to open, so the seconds count from the tap on the
// button.
void Player::watchAdFor(std::string_view button, double seconds) {
    tap(button);
    wait(seconds);
    tap("AdClose");
    wait(0.1);
}

void Player::declineOffers() {
    for (const auto& [view, button] :
         {std::pair{"firstWinView", "noBtn"}, {"spinView", "CloseBtn"}}) {
        // An offer that is not open is skipped at once, without waiting for it to appear.
        if (isOpen(view)) {
            tapWhenReady(button);
            waitUntil([this, name = view] { return !isOpen(name); }, "the offer to close");
        }
    }
}

void Player::open(std::string_view screen) {
    driver().open(screen);
    waitUntilOpen(screen);
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what,
                       double timeLimit) {
    // The condition is tested before any frame runs, so one that already holds costs no game time.
    // The limit counts game time, not real time.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited > timeLimit) {
            giveUp(fmt::format("waited {} s in vain for {}", timeLimit, what));
        }
        passRankList();
        wait(kFrame);
    }
}

void Player::passRankList() {
    if (RankViewCtr::instance && RankViewCtr::instance->rankViewContinueBtn->shown()) {
        // The result is ignored on purpose: if the tap does not get through, waitUntil comes back
        // here before its next frame.
        driver().tap("rankViewContinueBtn");
    }
}

void Player::waitUntilStill() {
    waitUntil([this] { return !board().moving; }, "a still board");
}

void Player::waitUntilOpen(std::string_view screen, double timeLimit) {
    waitUntil([&] { return isOpen(screen); }, fmt::format("'{}' to open", screen), timeLimit);
    // A screen counts as open before it has finished popping in, and its buttons may still be
    // moving.
    wait(kOpeningSeconds);
}

bool Player::isOpen(std::string_view screen) const {
    const std::vector<std::string> names = ScreenDirectory::openNames();
    return std::ranges::find(names, screen) != names.end();
}

bool Player::canTap(std::string_view button) const {
    return reachableButtonPoint(button).has_value();
}

bool Player::hasText(std::string_view part) const {
    // A plain, case-sensitive search within single labels; text split over two labels is not
    // found.
    return std::ranges::any_of(labelsInSight(), [part](const Screen::Label& label) {
        return label.text.find(part) != std::string::npos;
    });
}

BoardSnapshot Player::board() const {
    if (!Game::current()) {
        giveUp("no game is being played");
    }
    return Game::current()->snapshot();
}

Board Player::position() const {
    Board position;
    // Colours are pushed bottom first, so the last one ends on top. Whether a container is lifted
    // or moving is lost.
    for (const std::vector<int>& colours : board().tubes) {
        Tube& tube = position.tubes.emplace_back();
        for (const int colour : colours) {
            tube.push(colour);
        }
    }
    return position;
}

std::string Player::describeScreen() const {
    return describe(driver_.value().screen());
}

void Player::giveUp(const std::string& reason) const {
    // Describing the screen needs a running launch; after quit, the empty driver would throw its
    // own exception instead.
    throw std::runtime_error(reason + "\n" + describeScreen());
}

} // namespace vialmix
