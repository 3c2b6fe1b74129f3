/*
 * Shows a rewarded ad as a card with a countdown dial and reports to the ad library whether the
 * reward was earned. The presenter set by `install` spawns the screen and builds its widgets;
 * waking then suspends the game and starts the countdown. `earned_` links the two ways out: it
 * turns true only when the countdown ends, and closing passes on whatever it holds at that moment.
 */
#include "ui/ads/AdScreen.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/ads/StandInAdLibrary.h"
#include "ui/theme/Theme.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

constexpr float kSeconds = 3;
constexpr Vec2 kDialCentre{0, 70};
constexpr Vec2 kDialSize{400, 400};
constexpr float kDialFont = 190;

} // namespace

void AdScreen::install() {
    adLibrary().setPresenter([] {
        engine().lasting().spawn("AdScreen", [](Node& node) {
            node.setTag(kScreenTag).stretch().attach<AdScreen>().build();
        });
    });
}

// Waking uses the widget pointers stored here, so this must have run before the screen wakes.
void AdScreen::build() {
    node().attach<Canvas>(Layer::Ad);
    theme::background(node(), "backgrounds/bg_1");
    theme::blocker(node(), "Blocker");

    Node& panel = theme::panel(node(), "Panel", {{0, 0}, {theme::kDialogWidth, 1120}});
    theme::ribbon(panel, viewText("ad_title"));
    theme::body(panel, viewText("ad_stand_in"), {{0, 370}, {780, 130}});

    theme::picture(panel, "ads/dial", {kDialCentre, kDialSize});
    // The fill lies exactly over the empty dial and covers more of it as the time runs out.
    dial_ = &theme::picture(panel, "ads/dial_fill", {kDialCentre, kDialSize}).setFill(Fill::Radial);
    secondsLeft_ = &theme::label(panel, {}, {kDialCentre, {240, 240}}, kDialFont, kWhite);
    gift_ = &theme::picture(panel, "ui/gift", {kDialCentre, {200, 200}}).node();

    status_ = &theme::body(panel, {}, {{0, -230}, {780, 130}});
    closeButton_ = &theme::textButton(panel, "AdClose", "icons/close", viewText("ad_close"),
                                      {{0, -410}, theme::kWideButton});
    closeButton_->clicked.connect(this, &AdScreen::close);
}

void AdScreen::onWake() {
    engine().suspendFor(this);
    showEarned(false);
    startRoutine(countDown());
}

void AdScreen::close() {
    node().setActive(false).destroy();
    // The game is released before the library hears of the closing, so whatever the reward sets
    // off does not meet a game suspended for this screen.
    engine().suspendFor(nullptr);
    adLibrary().closeRewardAd(earned_);
}

Routine AdScreen::countDown() {
    // The time left follows the clock, however many frames that takes; it counts no steps.
    double left = kSeconds;
    while (left > kTimeTolerance) {
        // Rounding up shows 3, 2, 1 and never 0. With 2.4 seconds left, the label reads 3 and the
        // dial is filled to 1 - 2.4 / 3 = 0.2.
        secondsLeft_->setText(std::to_string(static_cast<int>(std::ceil(left))));
        dial_->setFillAmount(1 - static_cast<float>(left) / kSeconds);
        co_await nextFrame();
        // Real time is needed because the game's own clock is stopped while this screen is up.
        left -= engine().time().realDelta;
    }
    // The loop's last frame leaves the dial just short of full.
    dial_->setFillAmount(1);
    showEarned(true);
}

// Sets everything that differs between the two states, so waking and the end of the countdown can
// both call it. The seconds and the gift share one place on the dial, and exactly one of them is
// active.
void AdScreen::showEarned(bool earned) {
    earned_ = earned;
    secondsLeft_->node().setActive(!earned);
    gift_->setActive(earned);
    bindText(*status_, earned ? viewText("ad_ready") : viewText("ad_wait"));
    bindText(theme::captionOf(*closeButton_),
             earned ? viewText("ad_collect") : viewText("ad_close"));
    theme::iconOf(*closeButton_).setSprite(Sprite(earned ? "icons/gift" : "icons/close"));
    theme::setTone(*closeButton_, earned ? theme::Tone::Green : theme::Tone::Pale);
}

} // namespace vialmix
