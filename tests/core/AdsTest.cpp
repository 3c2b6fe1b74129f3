/*
 * Checks who is paid when a rewarded ad ends, what happens when there is no ad, and how
 * ConfigUtilityClient starts up. Most tests ask for an ad through one of the two facades,
 * ADManager or ADManager_W, and close it by hand through the ad library. The outcome reaches the
 * handlers in a later frame, so frames must run before the result is read. AdScene collects the
 * handlers' notes in one string, in the order in which they ran, which shows both missing and
 * doubled calls.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/services/ads/ADManager.h"
#include "core/services/ads/ADManager_W.h"
#include "core/services/ads/ConfigUtilityClient.h"
#include "core/state/GameState.h"
#include "platform/ads/StandInAdLibrary.h"
#include "support/ServiceScenes.h"

namespace vialmix {
namespace {

using ConfigUtility::ConfigUtilityClient;

/// The water scene with a handler in every place, each of which notes that it ran.
struct AdScene : ServiceScenes {
    explicit AdScene(std::vector<std::string> overrides = {})
        : ServiceScenes({.overrides = std::move(overrides)}) {
        // The presenter does nothing, so an ad stays open until the test closes it with the
        // outcome it wants.
        adLibrary().setPresenter([] {});
        enterWaterScene();
        for (int kind = 0; kind < kAdTypeCount; ++kind) {
            // A handler notes the number of its kind, so a reward paid for the wrong kind shows up
            // as another number.
            adHandlers().reward(static_cast<AdType>(kind)) = note(std::to_string(kind));
        }
        adHandlers().closedEarly(AdType::WinViewAddCoin) = note("needle");
        adHandlers().openBoostShop = note("shop");
        adHandlers().showNoAdNotice = note("notice");
    }

    Callback<> note(const std::string& what) {
        // The callback is tied to the current scene and ends with it. It also holds this object's
        // address, so an AdScene must not be moved or copied once its handlers are set.
        return {&engine().scene(), [this, what] { noted += what; }};
    }

    /// Closes the ad and tells what ran because of it.
    std::string close(bool earned) {
        adLibrary().closeRewardAd(earned);
        run(1);
        // Hands over the notes and empties them, so the next close starts from nothing.
        return std::exchange(noted, "");
    }

    std::string noted;
};

TEST(Ads, EachKindPaysItsOwnRewardOnceAndNothingWhenClosedEarly) {
    AdScene game;
    // Indexed by kind: 0, 1 and 10 fall back to the shop, kind 4 has a closed-early handler of its
    // own, and the rest stay silent.
    const std::string closedEarly[kAdTypeCount] = {"shop", "shop", "", "", "needle", "",
                                                   "",     "",     "", "", "shop"};
    for (int kind = 0; kind < kAdTypeCount; ++kind) {
        ASSERT_TRUE(requestRewardedAd(static_cast<AdType>(kind)));
        adLibrary().closeRewardAd(true);
        EXPECT_EQ(game.noted, "") << "reports wait for the next frame";
        // The ad is already closed here. This second close reports again, yet the number must
        // appear once.
        EXPECT_EQ(game.close(true), std::to_string(kind));

        ASSERT_TRUE(requestRewardedAd(static_cast<AdType>(kind)));
        EXPECT_EQ(game.close(false), closedEarly[kind]);
    }
}

TEST(Ads, HandlersEndWithTheirSceneAndUndosThenRefillTheStoredCount) {
    AdScene game;
    // The handlers were set in the water scene, so after this change none of them may run. The
    // reward then goes to the stored count, which rises from 2 to 5.
    game.enterBallScene();
    GameState::undoHint.SetValue(2);
    ASSERT_TRUE(requestRewardedAd(AdType::GameViewAddUndo));
    EXPECT_EQ(game.close(true), "");
    EXPECT_EQ(GameState::undoHint.GetValue(), 5);
    EXPECT_THAT(
        game.takeEvents(),
        testing::ElementsAre("VideoAdsShow =", "VideoAdsByLevel group0=1",
                             "RewardAdsShow RewardAD=Undo", "TestNoInternet VideoAds=test"));
}

TEST(Ads, ALateOrRepeatedReportPaysOnce) {
    AdScene game;
    auto& listener = *ADManager::Instance->configclient->rewardListener;
    ASSERT_TRUE(requestRewardedAd(AdType::GameViewTip));
    // The dismissal comes first and the reward 0.2 seconds later, which must still count as
    // earned. The close below then reports a third time, and the single "10" shows that
    // GameViewTip was paid once.
    listener.onDismiss();
    game.run(0.2);
    listener.onFinishWithReward();
    EXPECT_EQ(game.close(true), "10");
}

TEST(Ads, AnOutcomeGoesOnlyToTheFacadeThatAsked) {
    AdScene game;
    ADManager_W& forms = *ADManager_W::Instance();
    EXPECT_TRUE(forms.IsRewardLoaded() && forms.IsInterLoaded());
    forms.ShowRewardAd(game.note("abandoned"));
    // The ad was closed early, so its callback is dropped. It must not run later either: the next
    // reward, asked for through the other facade, gives "5" alone.
    EXPECT_EQ(game.close(false), "");

    ASSERT_TRUE(requestRewardedAd(AdType::AdSpin));
    EXPECT_EQ(game.close(true), "5");

    forms.ShowRewardAd(game.note("first"));
    // A second request before the first has ended takes its place, so "first" is never noted.
    forms.ShowRewardAd(game.note("second"));
    EXPECT_EQ(game.close(true), "second");
    // The close has already run a second of frames, so the timer is compared with a tolerance.
    EXPECT_NEAR(forms.adTimer, 29, 0.1);
}

TEST(Ads, WithoutAdsEveryRequestFallsBack) {
    AdScene game({"ads=none"});
    EXPECT_FALSE(requestRewardedAd(AdType::GameViewAddBottle));
    EXPECT_FALSE(requestRewardedAd(AdType::AdSpin));
    EXPECT_FALSE(requestRewardedAd(AdType::GameViewAddBottle, AdFallback::Notice));
    EXPECT_FALSE(ADManager_W::Instance()->IsRewardLoaded());
    EXPECT_FALSE(ADManager_W::Instance()->IsInterLoaded());
    // No ad is open here; the call just runs the frames and collects the notes. The first request
    // opened the shop, while AdSpin and the request with AdFallback::Notice each showed the
    // notice.
    EXPECT_EQ(game.close(true), "shopnoticenotice");
}

/// A library whose configuration update never comes, and which may fail to start.
class TroubledLibrary : public StandInAdLibrary {
public:
    TroubledLibrary(bool promisesUpdate, bool fails) : fails_(fails) {
        center_.promisesUpdate = promisesUpdate;
    }
    ConfigCenter& getConfigCenter() override { return center_; }
    // Throws at whichever stage it is called for, so the client has to cope with a failure from
    // the first stage on.
    void onStage(Stage) override {
        if (fails_) {
            throw std::runtime_error("no ad networks");
        }
    }

private:
    struct SilentCenter : LocalConfigCenter {
        // May announce an update, but nothing here ever delivers one, so the client has to stop
        // waiting by itself.
        bool checkConfigUD() override { return promisesUpdate; }
        bool promisesUpdate = false;
    } center_;
    bool fails_;
};

TEST(AdClient, StartUpEndsOnceWhateverTheLibraryDoes) {
    // Promised update, failing start, and the seconds until start-up ends. Each trouble costs 3
    // seconds and they add up: both together take 6.
    const std::tuple<bool, bool, double> cases[] = {
        {false, false, 0}, {true, false, 3}, {false, true, 3}, {true, true, 6}};
    ServiceScenes game;
    for (const auto& [promisesUpdate, fails, expectedSeconds] : cases) {
        // Declared before the client that refers to it, so it is destroyed after it.
        TroubledLibrary library(promisesUpdate, fails);
        ConfigUtilityClient client(library);
        const double start = engine().time().real;
        std::vector<double> finished;
        client.initialize(ADManager::Instance,
                          [&] { finished.push_back(engine().time().real - start); });
        EXPECT_FALSE(client.ShowRewardAd());
        // Longer than the slowest case of 6 seconds, so that a late second call would be recorded
        // too. The single expected element proves that there was none.
        game.run(7);
        EXPECT_THAT(finished, testing::ElementsAre(testing::DoubleNear(expectedSeconds, 0.1)));
    }
}

TEST(AdClient, ARoutineCallAnswersInALaterFrame) {
    AdScene game;
    ADManager& ads = *ADManager::Instance;
    std::vector<bool> answers;
    const auto note = [&answers](bool answer) { answers.push_back(answer); };
    ads.startRoutine(ads.configclient->IsInterstitialLoadedCo(0, note));
    ads.startRoutine(ads.configclient->ShowInterstitialCo(0, note));
    // Starting a routine must not answer at once, even when the result is already known; callers
    // can rely on the answer coming after startRoutine has returned.
    EXPECT_TRUE(answers.empty());
    game.run();
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST(AdClient, TheBuiltInConfigurationListsTheNetworksInOrder) {
    const TestPlatform platform;
    // The pieces join into one string without spaces and are compared as a whole, so a change in
    // the order of keys or networks fails just as a changed value does.
    EXPECT_EQ(ConfigUtilityClient::getLocalConfig(),
              R"({"ad":{"banner":{"type":"priority","ad":[)"
              R"({"type":"max","id":"example-max-banner","valid":30},)"
              R"({"type":"google","id":"example-banner-1","valid":30,"bid":0.6},)"
              R"({"type":"google","id":"example-banner-2","valid":30,"bid":0.3}]},)"
              R"("inter":{"type":"priority","ad":[)"
              R"({"type":"max","id":"example-max-interstitial"}]},)"
              R"("_rewarded":{"type":"priority","ad":[)"
              R"({"type":"max","id":"example-max-rewarded"},)"
              R"({"type":"google","id":"example-rewarded"}]}}})");
}

} // namespace
} // namespace vialmix
