/*
 * Runs a launch as several strands that meet in two flags. onStart begins the bar, a delayed call
 * to Load, the connection check and the wait for an ad. Load starts WaitLoad, which loads the next
 * scene but holds it back until the offline dialog, if one was opened, is settled and the ad wait
 * is over. The connection answer and the retry button write internetAvailable, WaitOpenAds writes
 * waitOpenAdCompleted, and WaitLoad only reads them.
 */
#include "ui/boot/Loading.h"

#include <charconv>

#include "core/services/ads/ADManager.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/services/device/WebConnectionChecker.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/NewDay.h"
#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/WidgetTweens.h"
#include "platform/Log.h"
#include "platform/PerLaunch.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "ui/boot/LoadingViewTool.h"

namespace vialmix {

namespace {

constexpr TimerName kLoadCall{"Load"};

constexpr float kBarTime = 1.5f;
constexpr float kLoadDelay = 1.3f;
constexpr float kSpinnerDegreesPerSecond = -1500;
constexpr int kPageTimeout = 30;
constexpr float kRetryDelay = 2.3f;
constexpr float kPauseAfterReconnecting = 0.3f;
/// Players who installed an earlier version keep starting in the ball scene.
constexpr float kFirstWaterVersion = 1.8f;

PerLaunch<bool> ballSceneWanted;

void recordFirstVersion() {
    // A stored 0 counts as no version, so a text that from_chars cannot parse leaves 0 and is read
    // again at the next launch. A version other than 0 is kept through later updates.
    if (plainStore().getFloat("version", 0) != 0) {
        return;
    }
    const std::string& text = settings().text("version");
    logError(text);
    // Reading stops at a second point, so 2.0.1 is stored as 2.0.
    float version = 0;
    std::from_chars(text.data(), text.data() + text.size(), version);
    plainStore().setFloat("version", version);
}

// A first version of 2.0 passes 1.8 and gives the water scene, 1.7 gives the ball scene.
// leadToBallScene overrides both.
bool startsInWaterScene() {
    return !*ballSceneWanted && plainStore().getFloat("version", 0) >= kFirstWaterVersion;
}

} // namespace

void Loading::leadToBallScene() {
    *ballSceneWanted = true;
}

void Loading::onStart() {
    text->setActive(true);
    fillTo(slider, 1, kBarTime).ease(Ease::Linear);
    moveLocalTo(move, moveEnd->localPosition(), kBarTime).ease(Ease::Linear);
    // Loading starts at 1.3 s, 0.2 s before the bar is full.
    invoke(kLoadCall, kLoadDelay, &Loading::Load);

    // Must come before startsInWaterScene, which on a first launch would otherwise read version 0
    // and pick the ball scene's logo.
    recordFirstVersion();
    (startsInWaterScene() ? logo_ls : logo_water)->setActive(true);

    WebConnectionChecker::Check(settings().text("reachability_url"), kPageTimeout,
                                Callback<bool>(this, &Loading::onConnectivityAnswer),
                                FlurryEvents::NetworkUseableEvent);
    startRoutine(WaitOpenAds());
}

void Loading::onUpdate(float dt) {
    // At 60 frames a second this is a turn of 25 degrees a frame.
    ball->setRotation(ball->rotation() + kSpinnerDegreesPerSecond * dt);
}

void Loading::onConnectivityAnswer(bool connected) {
    internetAvailable = connected;
    FlurryEvents::NetworkConnectEvent(connected);
    FlurryEvents::NewUserNetworkConnectEvent(connected);
    FlurryEvents::NewUserNetworkConnectChangeEvent(connected);
    if (connected) {
        FlurryEvents::TestNoInternetEvent("HasInternet");
        if (GameState::appLaunchCount.GetValue() == 1) {
            FlurryEvents::TestNoInternetEvent("FirstOpenHasInternet");
        }
    }
    GameState::lastLaunchNetworkConnect.SetValue(connected ? 1 : 0);
}

void Loading::Load() {
    CheckRetentionEvent();
    startRoutine(WaitLoad());
}

double Loading::GetCurrentTimeInDays() {
    return localDays();
}

void Loading::CheckRetentionEvent() const {
    // The cast drops the time of day, so whole local days are compared: a first day of 20000 gives
    // the one-day event on 20001 and the seven-day event on 20007.
    const auto today = static_cast<int>(GetCurrentTimeInDays());
    if (secretStore().getInt(getRetentionTime, -1) == -1) {
        secretStore().setInt(getRetentionTime, today);
    }
    const int firstDay = secretStore().getInt(getRetentionTime, -1);
    if (firstDay == today - 7) {
        FlurryEvents::instance->Retention_7_Event();
    } else if (firstDay == today - 1) {
        FlurryEvents::instance->Retention_1_Event();
    }
}

Routine Loading::WaitLoad() {
    if (startsInWaterScene()) {
        GameState::SetChosenLevel(secretStore().getInt(kLevelPlayingKey, 1));
    }
    engine().loadSceneHeld(startsInWaterScene() ? kWaterScene : kBallScene);

    // Without an answer by now the flag is still true, so the dialog opens only for a negative
    // answer that has already come in.
    if (!internetAvailable && ContrastTestCtr::CheckContrastNoInternet()) {
        internetConnectionView->setActive(true);
        FlurryEvents::NoInternetDialogEvent("show");
        const auto isOnline = [this] { return internetAvailable; };
        co_await until(isOnline);
        co_await seconds(kPauseAfterReconnecting);
    }
    while (!waitOpenAdCompleted) {
        co_await nextFrame();
    }
    engine().allowSceneActivation();
}

Routine Loading::WaitOpenAds() {
    // No app-open ad is ever loaded, so there is no time to wait for one.
    const std::function<bool()> adIsReady = [] { return ADManager::Instance->IsOpenAdsEnable(); };
    co_await WaitUntil(adIsReady, 0);
    waitOpenAdCompleted = true;
}

Routine Loading::WaitUntil(std::function<bool()> predicate, float timeout) {
    const double start = engine().time().real;
    // Because of the <=, a timeout of 0 still lets a frame pass while the clock reads the start
    // time. After that the wait gives up, whatever the predicate says.
    while (!predicate() && engine().time().real - start <= timeout) {
        co_await nextFrame();
    }
}

void Loading::RestartCheckInternetAvailable() {
    internetConnectionView->get<LoadingViewTool>()->CloseBtn();
    FlurryEvents::NoInternetDialogEvent("restart");
    startRoutine(CheckInternetAvailable(kRetryDelay));
}

Routine Loading::CheckInternetAvailable(float delay) {
    co_await seconds(delay);
    // The answer to the first check may have arrived during the delay, and then WaitLoad is
    // already moving on.
    if (internetAvailable) {
        co_return;
    }
    internetAvailable = WebConnectionChecker::IsInternetAvailable();
    if (internetAvailable) {
        FlurryEvents::NoInternetDialogEvent("turnon");
    } else {
        // WaitLoad is still waiting on the flag, so the dialog comes back to offer another try.
        internetConnectionView->setActive(true);
    }
}

} // namespace vialmix
