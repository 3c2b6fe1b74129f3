/*
 * Brings up the ad library and forwards requests to it once it is ready. The start-up first feeds
 * the library its configuration, then creates the ad objects on the UI thread, triggered by the
 * update report or by a timeout, whichever comes first. Banner, interstitial and native calls
 * depend on their ad object being there, while rewarded calls depend on adCreatingFinished. Before
 * that, requests do nothing or answer false or 0.
 */
#include "core/services/ads/ConfigUtilityClient.h"

#include <exception>
#include <optional>

#include "engine/scene/Engine.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace vialmix::ConfigUtility {
namespace {

using Stage = AdLibrary::Stage;

/// Seconds to wait for a configuration update that is expected.
constexpr double kConfigTimeout = 3;
/// Further seconds after which the start-up is given up.
constexpr double kStartUpTimeout = 3;
// Spelled like the key under which getLocalConfig lists the interstitial networks.
constexpr std::string_view kInterstitialPlacement = "inter";
constexpr int kBottom = static_cast<int>(BannerPosition::Bottom);

} // namespace

// Needs the listeners and the update hook in place before checkConfigUD, so that a report of an
// update finds something to start the library. The configuration centre gets the local
// configuration before it is asked about updates.
void ConfigUtilityClient::initialize(Handle<Behaviour> gameobject, std::function<void()> callback) {
    host_ = gameobject;
    initializeCallback = std::move(callback);
    isInitialed = true;

    ConfigCenter& center = admanager.getConfigCenter();
    for (const std::string& id : settings().list("ad_test_devices")) {
        admanager.addTestDevices(id);
    }
    admanager.setAttributionReporting(true);
    const std::string localConfig = getLocalConfig();
    logInfo(localConfig);
    center.initialize(settings().text("ad_domain"), localConfig);

    createListeners();
    center.setOnConfigCenterUpdateListener(
        Callback<>(this, [this] { updateListener_.onConfigCenterUpdated(); }));
    const bool updateExpected = center.checkConfigUD();

    if (host_) {
        // When no update is expected the wait for it is 0 s, and only the 3 s allowed for creating
        // the ad objects remain.
        host_->startRoutine(waitForStartUp(updateExpected ? kConfigTimeout : 0));
    } else {
        // Without a host no routine can wait, so the callback runs at once and does not depend on
        // createAdObjects having finished.
        initialAdManager();
        initializeCallback();
    }
}

void ConfigUtilityClient::createListeners() {
    bannerListener = std::make_shared<BannerAdListener>();
    interadListener = std::make_shared<InterstitialAdListener>();
    rewardListener = std::make_shared<RewardVideoAdListener>();
    nativeListener = std::make_shared<UniNativeAdListener>();
    updateListener_.OnConfigCenterUpdated.connect(this, [this] {
        logInfo("call initial Admanager in callback");
        initialAdManager();
    });
}

// Polls once a frame until the ad objects exist or time runs out, then runs the callback. Elapsed
// time is summed from the real frame time.
Routine ConfigUtilityClient::waitForStartUp(double configTimeout) {
    double elapsed = 0;
    bool timedOut = false;
    while (!adCreatingFinished) {
        // With a timeout of 3, creation is forced on the first pass beyond 3 s and given up beyond
        // 6 s. With 0, the first pass compares 0 > 0, so creation is forced on a later frame. The
        // flag keeps this to one attempt.
        if (!timedOut && elapsed > configTimeout) {
            timedOut = true;
            logInfo("timeout for wait config update");
            initialAdManager();
        }
        if (elapsed > configTimeout + kStartUpTimeout) {
            logInfo("final timeout for wait initialAdManager");
            // From here rewarded requests reach the library even though creation did not finish in
            // time. The other kinds still stop at their null pointers.
            adCreatingFinished = true;
            break;
        }
        co_await nextFrame();
        elapsed += engine().time().realDelta;
    }
    initializeCallback();
}

void ConfigUtilityClient::initialAdManager() {
    logInfo("Enter initialAdManager");
    // Both the update report and the timeout lead here, and the second arrival must not create the
    // ad objects again.
    if (adCreating) {
        return;
    }
    adCreating = true;
    logInfo("initial Admanager");
    admanager.setPreferedBannerSize(static_cast<int>(preferedBannerSize));
    admanager.setAnalyticsReporter(
        [](std::string_view event) { logInfo("ad library: " + std::string(event)); });
    onUiThread([this] {
        // An exception leaves adCreatingFinished false, so a waiting routine runs into its final
        // timeout and the callback still comes.
        try {
            createAdObjects();
        } catch (const std::exception& error) {
            logError(error.what());
        }
    });
}

void ConfigUtilityClient::createAdObjects() {
    admanager.onStage(Stage::Create);
    if (USEINTER) {
        interad = admanager.getInterstitialAd(kInterstitialPlacement);
    }
    if (USEBANNER) {
        adview = admanager.makeAdView("banner", kBottom);
    }
    if (USENATIVE) {
        nativead = admanager.getUniNativeAd("native");
    }
    admanager.onStage(Stage::Start);
    admanager.onStage(Stage::Resume);
    // Set last, since waitForStartUp takes it as the sign that all the objects above exist.
    adCreatingFinished = true;
}

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    onUiThread([this, targetOri] {
        admanager.onOritationChange(targetOri);
        // Runs after the library has learned of the new orientation, and puts the banner at the
        // bottom even if ShowBanner had placed it at the top.
        ForceUpdateBannerPosition(BannerPosition::Bottom);
    });
}

void ConfigUtilityClient::ShowBanner(int, BannerPosition pos) {
    if (adview) {
        adview->setPosition(static_cast<int>(pos));
        adview->load(bannerListener);
    }
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (adview) {
        adview->setVisibility(show);
    }
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    preferedBannerSize = size;
    if (isInitialed) {
        logError("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
    }
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
    if (adview) {
        adview->setPosition(static_cast<int>(pos));
    }
}

int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() {
    return adview ? adview->getSuggestHeight() : 0;
}

// The object is tested on the calling thread, but the load itself is queued for the UI thread. The
// outcome arrives through interadListener.
void ConfigUtilityClient::LoadInterstitial() {
    if (interad) {
        onUiThread([this] { interad->load(interadListener); });
    }
}

bool ConfigUtilityClient::IsInterstitialLoaded(int) {
    return hasInterstitial() && interad->isLoaded();
}

// Not a routine itself: it builds the question and hands it to askOnUiThread, which keeps its own
// copy after this function has returned.
Routine ConfigUtilityClient::IsInterstitialLoadedCo(int placeid, Answer callback) {
    const auto question = [this, placeid] { return IsInterstitialLoaded(placeid); };
    return askOnUiThread(hasInterstitial(), question, std::move(callback));
}

bool ConfigUtilityClient::ShowInterstitial(int placeid) {
    return hasInterstitial() && admanager.showInterAd(kInterstitialPlacement, placeid);
}

Routine ConfigUtilityClient::ShowInterstitialCo(int placeid, Answer callback) {
    const auto question = [this, placeid] { return ShowInterstitial(placeid); };
    return askOnUiThread(hasInterstitial(), question, std::move(callback));
}

void ConfigUtilityClient::LoadRewardVideo() {
    if (adCreatingFinished) {
        onUiThread([this] { admanager.loadRewardAd(rewardListener); });
    }
}

// The flag is tested first, so the library is not asked about rewarded ads while the start-up is
// still running.
bool ConfigUtilityClient::IsRewardLoaded() {
    return adCreatingFinished && admanager.isRewardAdLoaded();
}

bool ConfigUtilityClient::ShowRewardAd() {
    return adCreatingFinished && admanager.showReward();
}

Routine ConfigUtilityClient::ShowRewardAdCo(Answer callback) {
    const auto question = [this] { return ShowRewardAd(); };
    return askOnUiThread(adCreatingFinished, question, std::move(callback));
}

void ConfigUtilityClient::LoadNativeAd() {
    if (nativead) {
        nativead->load(nativeListener);
    }
}

bool ConfigUtilityClient::IsNativeAdLoaded() {
    return nativead && nativead->isLoaded();
}

void ConfigUtilityClient::CleanUp() {
    if (adview) {
        adview->destroy();
    }
    // Walks the library down through the counterparts of the Create, Start and Resume stages of
    // createAdObjects, in reverse order. The banner is destroyed before that.
    for (const Stage stage : {Stage::Pause, Stage::Stop, Stage::Destroy}) {
        admanager.onStage(stage);
    }
}

bool ConfigUtilityClient::hasInterstitial() const {
    if (!interad) {
        logInfo("initial error");
    }
    return interad != nullptr;
}

void ConfigUtilityClient::onUiThread(std::function<void()> call) {
    admanager.runOnUiThread(Callback<>(this, std::move(call)));
}

// Queues the question for the UI thread and looks for the answer once a frame, so the callback
// runs in the routine and not in the queued call. canAsk is settled when the routine is requested,
// not when the question runs.
Routine ConfigUtilityClient::askOnUiThread(bool canAsk, std::function<bool()> question,
                                           Answer callback) {
    if (!canAsk) {
        callback(false);
        co_return;
    }
    // Shared, since the routine may be stopped before the question is asked.
    const auto answer = std::make_shared<std::optional<bool>>();
    // Both are captured by value, so the queued call can still run and store its answer after the
    // routine's own variables are gone.
    onUiThread([answer, question] { *answer = question(); });
    // Tests whether an answer has arrived, not what it is: an answer of false also ends the wait.
    while (!answer->has_value()) {
        co_await nextFrame();
    }
    callback(**answer);
}

} // namespace vialmix::ConfigUtility
