/*
 * Opens the settings view of a game booted at level 3 and works its switches, links and rating
 * dialog as a player would. Results are read from the marks on screen, from the preference store
 * and from the device's record of opened addresses. A relaunch closes the view, so it has to be
 * opened again before the marks are read.
 */
#include <gtest/gtest.h>

#include "core/audio/ControlSound.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "support/Player.h"
#include "ui/game/GameEvents.h"
#include "ui/settings/SettingViewCtr.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

class SettingViewTest : public testing::Test, public Object {
protected:
    // The player is a member with its own initializer, so it exists by the time this body runs,
    // although it is declared further down.
    SettingViewTest() { openSettings(); }

    void openSettings() {
        player.bootAt(3);
        GameSenceViewCtr::instance->OpenSettingView();
        player.waitUntilOpen("settingView_ct");
    }

    // The order of the marks has to match the order of the buttons in the switch test, which pairs
    // the two by index. The view is looked up on each call, so this also works after a relaunch.
    static std::vector<bool> marks() {
        const auto& view = *GameSenceViewCtr::instance->settingView_ct->get<SettingViewCtr>();
        return {view.soundOn.on->shown(), view.tipOn.on->shown(), view.hintOn.on->shown(),
                view.aiMoveOn.on->shown(), view.twOn.on->shown()};
    }

    void submitRating(const char* star) {
        player.tap("OpenRateView");
        player.waitUntilOpen("rateView");
        player.tap(star);
        player.tap("GoToGooglePlay");
    }

    Player player{{kBallVersion}};
};

TEST_F(SettingViewTest, EachSwitchFlipsAloneAndOutlastsTheLaunch) {
    std::vector<bool> expected = marks();
    for (std::size_t row = 0;
         const char* button : {"SoundBtn", "TipBtn", "HintBtn", "AIMoveBtn", "TwBtn"}) {
        player.tap(button);
        // The flips add up from row to row, and the whole list is compared each time, so a tap
        // that also moved another switch would show.
        expected[row++].flip();
        EXPECT_EQ(marks(), expected) << button;
    }
    player.relaunch();
    openSettings();
    EXPECT_EQ(marks(), expected);
    EXPECT_FALSE(ControlSound::instance->sound);
    for (const char* key : {"is_open_hint", "is_open_aimove", "tw_on"}) {
        // The default of 1 makes a key that was not written fail here, instead of passing as
        // switched off.
        EXPECT_EQ(plainStore().getInt(key, 1), 0) << key;
    }
}

TEST_F(SettingViewTest, TheLinksLeadToThePrivacyPageAndAnEscapedMail) {
    player.tap("Btn");
    player.tap("E_mail");
    const std::vector<std::string>& urls = device().record().urls;
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "https://example.com/vialmix/privacy");
    const std::string& mail = urls[1];
    EXPECT_TRUE(
        mail.starts_with("mailto:feedback@example.com?subject=Vialmix%20Contact&body="
                         "%0D%0A%0D%0A%0D%0A%0D%0A%0D%0APlease%20don"))
        << mail;
    EXPECT_TRUE(mail.ends_with("540x960%0D%0AApp%20Version%3A1.7%0D%0ASelectLevel%3A3%0D%0A"))
        << mail;
    // The two checks above see just the ends of the mail; this one covers the text between them as
    // well.
    EXPECT_EQ(mail.find(' '), std::string::npos);
}

TEST_F(SettingViewTest, ARatingNeedsAStarAndOnlyFiveLeadToTheStore) {
    int giftOffers = 0;
    gameEvents().giftMayOpen.connect(this, [&giftOffers] { ++giftOffers; });

    // The send button stands in for the star, so it is tapped twice with no star chosen. The
    // dialog stays open and nothing is stored until the player goes back.
    submitRating("GoToGooglePlay");
    EXPECT_TRUE(player.isOpen("rateView"));
    EXPECT_EQ(plainStore().getInt("is_rate"), 0);
    player.back();
    player.wait(0.5);
    EXPECT_EQ(giftOffers, 1);

    submitRating("ClickStar4");
    EXPECT_FALSE(player.isOpen("rateView"));
    EXPECT_EQ(plainStore().getInt("is_rate"), 1);
    EXPECT_EQ(giftOffers, 2);
    EXPECT_TRUE(device().record().urls.empty());

    submitRating("ClickStar5");
    EXPECT_EQ(device().record().urls,
              std::vector<std::string>{
                  "https://store.example.com/store/apps/details?id=com.example.vialmix"});
}

} // namespace
} // namespace vialmix
