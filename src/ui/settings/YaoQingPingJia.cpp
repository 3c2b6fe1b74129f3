/*
 * Records the tapped number of stars and handles its submission. Without a choice the row shakes
 * and the view stays open; otherwise the game is marked as rated and the view closes, after
 * opening the store page for five stars.
 */
#include "ui/settings/YaoQingPingJia.h"

#include "core/services/analytics/FlurryEvents.h"
#include "core/services/device/AndroidUtils.h"
#include "engine/tween/Tweens.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ui/game/LevelPrompts.h"

namespace vialmix {

namespace {

constexpr TimerName kShakeRoutine{"action"};

struct ShakeStep {
    float x;
    float time;
};

// The steps are offsets from the resting place and last 0.16 seconds together. The last is 0, so
// the row ends where it began.
constexpr ShakeStep kShake[]{{-2, 0.02f}, {2, 0.04f}, {-2, 0.04f}, {2, 0.04f}, {0, 0.02f}};

} // namespace

void YaoQingPingJia::ClickStar(int num) {
    starNum = num;
    for (int place = 0; Node * star : stars) {
        // Turning each star off first makes one that was already lit become active anew.
        star->setActive(false).setActive(place++ < num);
    }
}

void YaoQingPingJia::GoToGooglePlay() {
    if (starNum == 0) {
        logError("rate=0");
        // An unfinished shake is stopped first, so that two never move the row at once.
        stopRoutine(kShakeRoutine);
        startRoutine(kShakeRoutine, action());
        return;
    }
    plainStore().setInt(kRatedKey, 1);
    if (starNum == kMostStars) {
        FlurryEvents::TestNoInternetEvent("FiveStars");
        device().openUrl(AndroidUtils::storePage());
    }
    logError(starNum == kMostStars ? "rate!" : "rate<5");
    node().setActive(false);
}

Routine YaoQingPingJia::action() {
    for (const ShakeStep& step : kShake) {
        moveLocalTo(allStar, rest_ + Vec2(step.x, 0), step.time);
        co_await seconds(step.time);
    }
}

} // namespace vialmix
