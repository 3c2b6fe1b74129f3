/*
 * Opens the end screens and the review form in a simulated game and checks what they pay, show and
 * lead to. Rewards are read from the saved user data, and the display is compared with it
 * separately, because the record changes before the animation catches up. Most tests wait out the
 * intro, act through named buttons and then leave, which gives the closing time to finish. Two
 * tests look at the rendered result itself, one at screenshots and one at the fireworks' mesh.
 */
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "challenges/daily/outcome/DailyChallengeEndScreenUIForm.h"
#include "core/localisation/LocalizationManager.h"
#include "economy/gifts/GiftCtrl.h"
#include "engine/render/Mesh.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"
#include "pipes/PipePlayer.h"
#include "pipes/forms/EndScreenUIForm.h"
#include "pipes/forms/ReviewStarGroup.h"
#include "pipes/play/LevelOutcome.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "ui/forms/FireworkHandler.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Buttons.h"

namespace vialmix {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Seconds from opening a screen until its leaving buttons can be tapped.
constexpr double kIntro = 3.6;

// Hands out the live record. Tests that need a snapshot copy it into a UserData value.
UserData& record() {
    return dataManager().UserData;
}

// The form must have been opened before, as the pointer is dereferenced unchecked.
EndScreenUIForm& endScreen() {
    return *UIManager::Instance()->GetUIForm<EndScreenUIForm>();
}

void showEndScreen(Player& player) {
    player.open("EndScreenUIForm");
    player.wait(kIntro);
}

void leaveBy(Player& player, std::string_view button) {
    player.tap(button);
    // Leaves time for the form to close and for what follows it to come up.
    player.wait(2);
}

TEST(EndScreen, PaysAtOnceAndOffersNextOnlyAfterTheIntro) {
    PipePlayer player;
    player.start();
    // Counted before the screen opens and compared after it has closed, so a tween that the screen
    // leaves running shows up.
    const int tweensBefore = player.driver().stats().tweens;
    record().Coins = 1000;
    record().SetLevel(PipePlayer::kLevel + 1);

    player.open("EndScreenUIForm");
    // The record already holds the win's 15 to 30 coins, while the text below still shows the old
    // 1000.
    EXPECT_THAT(record().Coins, AllOf(Ge(1015), Le(1030)));
    EXPECT_THAT(record().GiftPercent, AllOf(Ge(0.15f), Le(0.2f)));
    player.wait(0.8);
    EXPECT_TRUE(player.hasText("1000"));
    EXPECT_FALSE(player.canTap("Case_1_Next"));

    player.wait(kIntro);
    // Going back must not close the screen: the next button is still there to be tapped
    // afterwards.
    player.back();
    EXPECT_TRUE(player.hasText(std::to_string(record().Coins)));
    EXPECT_FALSE(player.canTap("Case_2_Collect"));
    leaveBy(player, "Case_1_Next");
    EXPECT_FALSE(player.isOpen("EndScreenUIForm"));
    EXPECT_EQ(player.board().level, PipePlayer::kLevel + 1);
    EXPECT_EQ(player.driver().stats().tweens, tweensBefore);
}

TEST(EndScreen, AFullGiftThatIsPassedOverIsLostAndTheNextStepIsAFifth) {
    PipePlayer player({"ads=none"});
    player.start();
    // The smallest step seen above is 0.15, and 0.9 + 0.15 is past 1, so this showing fills the
    // gift whatever step is drawn.
    record().GiftPercent = 0.9f;

    showEndScreen(player);
    EXPECT_EQ(record().GiftPercent, 0);
    EXPECT_EQ(endScreen().Progress->scale().x, 0) << "the bar leaves as the full gift opens";
    EXPECT_FALSE(player.canTap("Case_1_Next"));
    // Copied after the win has been paid. Neither the failed ad nor leaving by the second button
    // may change anything from here on.
    const UserData before = record();
    player.tap("Case_2_Collect");
    player.wait(0.5);
    EXPECT_TRUE(player.hasText("No ad is available"));
    leaveBy(player, "Case_2_Next");
    EXPECT_EQ(record(), before);

    // The bar starts again from 0, so this showing stands at exactly one step of 0.2.
    showEndScreen(player);
    EXPECT_TRUE(player.hasText("20%"));
    EXPECT_FLOAT_EQ(endScreen().ProgressFill->fillAmount(), 0.2f);
}

TEST(EndScreen, EachGiftPaysExactlyThePrizeThatItShows) {
    PipePlayer player;
    player.start();
    // The loop sets no GiftPercent of its own. With this mode on it counts on a gift to collect at
    // every showing.
    PipePlayer::game().FlurryMode = true;
    const ShopData& shop = dataManager().ShopData;

    std::set<EndScreenRewardEnum> seen;
    // The prizes vary, so the loop goes on until all three kinds have come up. The limit of 40
    // keeps it from running for ever, and the assertion behind the loop reports a missing kind.
    for (int gift = 0; gift < 40 && seen.size() < 3; ++gift) {
        showEndScreen(player);
        // Read after the screen has opened, because the win's own coins are paid at that moment
        // and would otherwise be taken for part of the gift.
        const int coins = record().Coins;
        const int pipes = record().AddPipe();
        const int skins = shop.GetUnlockedSkinCount();
        // An ad that is left early pays nothing, and the offer stands.
        for (const bool toTheEnd : {false, true}) {
            player.tapWhenReady("Case_2_Collect");
            player.watchAd(toTheEnd);
        }
        player.wait(1);

        // The insertion returns the element whether it is new or was there before, so this works
        // for a repeated prize too.
        const EndScreenRewardEnum reward = *seen.insert(endScreen().reward).first;
        const int coinsWon = record().Coins - coins;
        EXPECT_EQ(record().AddPipe() - pipes, reward == EndScreenRewardEnum::AddPipesX2 ? 2 : 0);
        // The comparison counts as 1 or 0: one more skin for a skin prize and none for the others.
        EXPECT_EQ(shop.GetUnlockedSkinCount() - skins, reward == EndScreenRewardEnum::NewSkin);
        if (reward == EndScreenRewardEnum::Coins) {
            EXPECT_THAT(coinsWon, AllOf(Ge(400), Le(600)));
            EXPECT_TRUE(player.hasText("x" + std::to_string(coinsWon)));
        } else {
            EXPECT_EQ(coinsWon, 0);
        }
        EXPECT_TRUE(player.hasText("Claim"));
        EXPECT_FALSE(player.canTap("Case_2_Collect"));
        // Gives the coin text time to count up to the saved total.
        player.wait(1.1);
        EXPECT_EQ(endScreen().CoinBar_Text->text(), std::to_string(record().Coins));
        leaveBy(player, "Case_1_Next");
        // The copy of the reward that flies over the screen must not stay behind on the top layer.
        EXPECT_EQ(UIManager::Instance()->TopLayer->find("RewardCopy"), nullptr);
    }
    ASSERT_EQ(seen.size(), 3u);

    // A copy, since the relaunch loads the record anew. The shop is looked up again below for the
    // same reason.
    const UserData won = record();
    player.relaunch();
    player.boot();
    EXPECT_EQ(record().Coins, won.Coins);
    EXPECT_NE(dataManager().ShopData.CurrentPipeSkin(), 0);
    EXPECT_TRUE(dataManager().ShopData.GetCurrentSkinData().unlocked);
}

TEST(EndScreen, BothEndScreensLabelTheirButtonsWithTheFormsOwnNextAndClaim) {
    PipePlayer player;
    player.start();
    // Wordings unlike the views' "Next" and "Claim", so that a label taking those would show.
    TextTable& texts = LocalizationManager::Instance()->LangDic;
    texts["next"] = "Onward";
    texts["claim"] = "Take it";
    // Nearly full, so that the opening fills the gift and both sets of buttons come into use.
    record().GiftPercent = 0.9f;

    showEndScreen(player);
    EXPECT_EQ(theme::captionOf(*endScreen().Case_1_Next).text(), "Onward");
    EXPECT_EQ(theme::captionOf(*endScreen().Case_2_Next).text(), "Onward");
    player.tapWhenReady("Case_2_Collect");
    player.watchAd();
    player.wait(1);
    // The same button serves twice: it says next before the gift is opened and claim once the
    // prize is out.
    EXPECT_EQ(theme::captionOf(*endScreen().Case_1_Next).text(), "Take it");
    leaveBy(player, "Case_1_Next");

    player.open("DailyChallengeEndScreenUIForm");
    player.wait(kIntro);
    const auto& daily = *UIManager::Instance()->GetUIForm<DailyChallengeEndScreenUIForm>();
    EXPECT_EQ(theme::captionOf(*daily.Btn_Next).text(), "Onward");
}

/// The two end screens, the pipe game's and the daily challenge's, and what their bars count:
/// the gift of the next full bar, or the month's wins towards a trophy.
struct EndCard {
    const char* form;
    const char* caption;
    // The gift's step is not fixed, so for that card only the percent sign is looked for. The
    // challenge has no wins yet and its count is known in full.
    const char* count;
    const char* leave;
};
constexpr std::array kEndCards{
    EndCard{"EndScreenUIForm", "Next reward", "%", "Case_1_Next"},
    EndCard{"DailyChallengeEndScreenUIForm", "Bronze trophy", "0/5 wins", "Btn_Next"}};

// The form on top must be a VictoryForm, as the cast gives null for any other kind.
VictoryForm& shownCard() {
    return *dynamic_cast<VictoryForm*>(UIManager::Instance()->CurrentUIForm.get());
}

bool isDrawn(const Node& node) {
    // A node that is shown but still scaled to nothing has no width and does not count as drawn.
    return node.shown() && node.worldBounds().width() > 0;
}

TEST(EndScreen, EachCardOpensWithItsBarWhichSaysWhatItCounts) {
    PipePlayer player;
    player.start();
    for (const auto& [form, caption, count, leave] : kEndCards) {
        SCOPED_TRACE(form);
        player.driver().open(form);
        const VictoryForm& card = shownCard();
        const Node& plate = *card.node().find("Card");
        int framesDrawn = 0;
        // Steps through three seconds one frame at a time, since a card that is empty for a single
        // frame would slip past a longer wait.
        for (int frame = 0; frame < 3 * Driver::kFramesPerSecond; ++frame) {
            if (isDrawn(plate)) {
                ++framesDrawn;
                ASSERT_TRUE(isDrawn(*card.Progress)) << "an empty card at frame " << frame;
                EXPECT_THAT(card.Percentage->text(), testing::EndsWith("%"));
                EXPECT_TRUE(player.hasText(caption) && player.hasText(count));
            }
            player.wait(1.0 / Driver::kFramesPerSecond);
        }
        // Without this the loop would pass even if the card never came up.
        EXPECT_GT(framesDrawn, Driver::kFramesPerSecond);
        // Three seconds have gone by in the loop, and one more takes the card past its intro of
        // 3.6, so the button can be tapped.
        player.wait(1);
        leaveBy(player, leave);
    }
}

/// Whether a pixel is about as light as the card, as a pale picture over it would be.
bool isPale(Pixel pixel) {
    // The channels must average above 200: 210, 200 and 195 add up to 605 and pass, while 255, 255
    // and 80 make 590 and do not.
    return pixel.r + pixel.g + pixel.b > 3 * 200;
}

/// The share of pale pixels in the middle of a picture, well above its coloured fill.
float paleShareAboveFill(const Bitmap& shot, const Node& picture) {
    // The usual window draws one pixel for two canvas units, from the canvas's middle.
    constexpr float kUnitsPerPixel = 2;
    const Rect bounds = picture.worldBounds();
    const auto pixel = [](float units) { return static_cast<int>(units / kUnitsPerPixel); };
    int pale = 0;
    int all = 0;
    for (int y = pixel(bounds.min.y + 0.55f * bounds.height());
         y < pixel(bounds.min.y + 0.8f * bounds.height()); ++y) {
        for (int x = pixel(bounds.min.x + 0.4f * bounds.width());
             x < pixel(bounds.min.x + 0.6f * bounds.width()); ++x) {
            // Canvas units count from the middle with y upwards, while bitmap rows count from the
            // top. A height of 300 units is 150 pixels, which in a shot 1000 pixels high is row
            // 500 - 150 = 350.
            pale += isPale(shot.at(x + shot.size().width / 2, shot.size().height / 2 - y)) ? 1 : 0;
            ++all;
        }
    }
    return static_cast<float>(pale) / static_cast<float>(all);
}

TEST(EndScreen, TheGiftAndTheTrophyAreDrawnWholeAboveTheirFill) {
    PipePlayer player;
    player.start();
    // From 0 one step fills at most a fifth, well below the sampled band. Pale pixels there would
    // mean that the card shows through the picture.
    record().GiftPercent = 0;
    showEndScreen(player);
    const std::string path = player.folder / "card.png";
    player.driver().shot(path);
    const Bitmap gift = *Bitmap::fromPng(readFile(path).value(), 4096);
    EXPECT_LT(paleShareAboveFill(gift, *endScreen().GiftCtrl->BlackGift), 0.1f);
    leaveBy(player, "Case_1_Next");

    player.open("DailyChallengeEndScreenUIForm");
    player.wait(kIntro);
    // Overwrites the first shot, which has already been decoded into its own bitmap.
    player.driver().shot(path);
    const Bitmap trophy = *Bitmap::fromPng(readFile(path).value(), 4096);
    const auto& daily = *UIManager::Instance()->GetUIForm<DailyChallengeEndScreenUIForm>();
    EXPECT_LT(paleShareAboveFill(trophy, daily.emptyTrophy->node()), 0.1f);
}

TEST(EndScreen, TheFireworksAreOpenInTheFirstFrameThatShowsThem) {
    PipePlayer player;
    player.start();
    const Particles& fireworks = *UIManager::Instance()->FireworkHandler->Firework;
    player.driver().open("EndScreenUIForm");
    player.waitUntil([&fireworks] { return fireworks.isPlaying(); }, "the fireworks");
    // A clump would be no wider than a few of its largest pieces.
    const Rect burst = boundsOf(UIManager::Instance()->FireworkHandler->Firework->mesh().vertices);
    EXPECT_GT(burst.width(), 200);
    EXPECT_GT(burst.height(), 200);
}

TEST(ReviewForm, EveryWayOutLeadsToTheEndScreenAndTwoOfThemCountAsAReview) {
    struct Way {
        std::vector<std::string> taps;
        bool reviewed;
        // The start of the address that the way must open, or empty if it must open none.
        std::string urlStart;
    };
    const std::vector<Way> ways{
        {{"Star2", "Cancel"}, false, ""},
        {{"NotNow"}, false, ""},
        {{"Star5", "Feedback"}, false, "mailto:"},
        {{"OnReviewFinish"}, true, ""},
        {{"OnReviewFail"}, true, "https://store.example.com/"},
    };
    PipePlayer player;
    player.start();
    // A reference to the device's growing list, so each way is judged by how many entries it adds.
    const std::vector<std::string>& urls = device().record().urls;

    for (const auto& [taps, reviewed, urlStart] : ways) {
        SCOPED_TRACE(taps.back());
        record().Reviewed = false;
        // Five showings at up to 0.2 each could fill the gift, and a full gift does not offer the
        // button used for leaving below.
        record().GiftPercent = 0;
        const std::size_t urlsBefore = urls.size();
        player.open("ReviewUIForm");
        // The feedback button appears only after a star has been tapped, which is why two of the
        // ways begin with one.
        EXPECT_FALSE(player.canTap("Feedback"));
        for (const std::string& button : taps) {
            player.tap(button);
        }
        player.wait(kIntro);

        EXPECT_FALSE(player.isOpen("ReviewUIForm"));
        EXPECT_EQ(record().Reviewed, reviewed);
        // Stops the test on a wrong count, so the next line can rely on the list having a last
        // entry.
        ASSERT_EQ(urls.size() - urlsBefore, urlStart.empty() ? 0u : 1u);
        EXPECT_TRUE(urlStart.empty() || urls.back().starts_with(urlStart));
        leaveBy(player, "Case_1_Next");
    }
}

TEST(ReviewForm, IsDueAtFourEarlyLevelsAndEveryFiftiethUntilThePlayerHasReviewed) {
    PipePlayer player;
    player.start();
    const auto dueLevels = [] {
        std::vector<int> levels;
        // The range takes in two multiples of fifty, and also levels such as 25 and 60, which must
        // not be due although they are multiples of five.
        for (int level = 1; level <= 120; ++level) {
            record().SetLevel(level);
            if (PipePlayer::game().outcome->CanShowReview()) {
                levels.push_back(level);
            }
        }
        return levels;
    };

    EXPECT_THAT(dueLevels(), testing::ElementsAre(5, 10, 15, 20, 50, 100));
    record().Reviewed = true;
    EXPECT_THAT(dueLevels(), testing::IsEmpty());
}

TEST(ReviewForm, StarsFollowTheTapsUntilAllFiveAreLit) {
    PipePlayer player;
    player.start();
    player.open("ReviewUIForm");
    player.wait(1);
    auto& group = *UIManager::Instance()->CurrentUIForm->node().getInChildren<ReviewStarGroup>();
    // Counts the buttons whose inner star is shown, whichever they are.
    const auto lit = [&group] {
        return std::ranges::count_if(
            group.stars, [](Button* star) { return star->node().find("Star")->shown(); });
    };
    std::vector<int> heard;
    group.AddStarClickListener({&group, [&heard](int index) { heard.push_back(index); }});
    EXPECT_EQ(lit(), 0);

    // Each pair is the star tapped and the number lit after it. Fewer stars can follow more, as 1
    // after 3 shows, but once all five are lit the tap on 2 changes nothing.
    for (const auto& [star, count] : {std::pair{3, 3}, {3, 3}, {1, 1}, {5, 5}, {2, 5}}) {
        player.tap("Star" + std::to_string(star));
        EXPECT_EQ(lit(), count) << "after star " << star;
    }
    // Listeners get indexes from 0, so star 3 is heard as 2. The last tap is reported as well,
    // although the stars no longer move.
    EXPECT_THAT(heard, testing::ElementsAre(2, 2, 0, 4, 1));
}

} // namespace
} // namespace vialmix
