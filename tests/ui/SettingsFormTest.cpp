/*
 * Checks the settings and language forms of the pipe game by tapping through them and looking at
 * whichever form is on top. Helpers read a switch's look or the marked languages from that form,
 * so the right form must be open before they are called. Other effects are read from the recorded
 * sounds, addresses and shared texts. The language tests run on a temporary resource folder or on
 * the shipped list of names.
 */
#include <filesystem>
#include <map>

#include <gmock/gmock.h>

#include "core/audio/ControlSound.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextNeighbours.h"
#include "pipes/PipePlayer.h"
#include "platform/Device.h"
#include "platform/Resources.h"
#include "platform/SoundOut.h"
#include "platform/Strings.h"
#include "ui/forms/UIManager.h"
#include "ui/settingsform/LanguageItem.h"
#include "ui/settingsform/SliderCtrl.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// Asks the manager on each call, since every opened or closed form changes the answer; a reference
// kept from before a tap may belong to another form.
Node& topForm() {
    return UIManager::Instance()->CurrentUIForm->node();
}

// The wait of 0.4 s outlasts the moment between a tap and its effect, which the mail test below
// shows, and lets forms and knobs come to rest.
void tapAndWait(Player& player, std::string_view button) {
    player.tap(button);
    player.wait(0.4);
}

// Starts the game first, so it serves a fresh player and a relaunched one alike.
void openSettings(PipePlayer& player) {
    player.start();
    tapAndWait(player, "Setting");
}

/// What the switch says, and where its knob rests.
std::pair<std::string, float> lookOf(std::string_view name) {
    const SliderCtrl& slider = *topForm().find(name)->get<SliderCtrl>();
    return {slider.Text->text(), slider.Switch->position().x};
}

// The knob rests 63 to the right for on and 63 to the left for off. The positions are compared
// exactly, so a knob still on its way matches neither.
const std::pair<std::string, float> kOn{"On", 63};
const std::pair<std::string, float> kOff{"Off", -63};

TEST(SettingsForm, SwitchesAreKeptAndAQuickSecondTapTakesTheFirstBack) {
    PipePlayer player;
    openSettings(player);
    EXPECT_EQ(lookOf("Sound"), kOn);

    // There is no wait after this tap, so the second one comes before the switch has had time to
    // settle. Two flips have to end at on, with the knob back at 63.
    player.tap("Sound");
    tapAndWait(player, "Sound");
    EXPECT_EQ(lookOf("Sound"), kOn);
    tapAndWait(player, "Vibration");

    player.relaunch();
    openSettings(player);
    EXPECT_EQ(lookOf("Sound"), kOn);
    EXPECT_EQ(lookOf("Vibration"), kOff);
}

TEST(SettingsForm, TheSoundSwitchAlsoSilencesCoinsWheelAndBattles) {
    PipePlayer player;
    openSettings(player);
    const auto heardAfterTap = [&player] {
        tapAndWait(player, "Sound");
        // Throws away what has been heard so far, such as a sound made by the tap itself, so that
        // the count covers just the three sounds below.
        soundOut().takePlayed();
        ControlSound::instance->PlayCoinGet();
        ControlSound::instance->soundSpin->Play();
        ControlSound::instance->soundBattleWin->Play();
        return soundOut().takePlayed().size();
    };

    // The first tap switches the sound off and leaves 0 of the three; the second switches it on
    // again and all 3 are heard.
    EXPECT_EQ(heardAfterTap(), 0u);
    EXPECT_EQ(heardAfterTap(), 3u);
}

TEST(SettingsForm, HandsMailPrivacyPageAndShareTextToTheDeviceAfterAMoment) {
    PipePlayer player({"version=2.5", "feedback_address=us@example.com", "app_id=app",
                       "privacy_url=https://example.com/p", "store_prefix=https://example.com/"});
    openSettings(player);
    EXPECT_TRUE(player.hasText("v2.5"));

    player.tap("Mail");
    // Right after the tap the address is not open yet and the button is already locked, so a hasty
    // second tap cannot send the mail twice.
    EXPECT_THAT(device().record().urls, IsEmpty());
    EXPECT_FALSE(player.canTap("Mail"));
    player.wait(0.4);
    tapAndWait(player, "PrivacyPolicy");
    tapAndWait(player, "Share");

    EXPECT_THAT(device().record().urls,
                ElementsAre(StartsWith("mailto:us@example.com?subject=Feedback%20-%20Vialmix"),
                            "https://example.com/p"));
    EXPECT_THAT(device().record().shares, ElementsAre(EndsWith("? https://example.com/app")));
}

TEST(SettingsForm, TheBackKeyClosesOneFormAtATimeAndThenAsksBeforeQuitting) {
    PipePlayer player;
    openSettings(player);
    tapAndWait(player, "Shop");
    EXPECT_EQ(topForm().name(), "ShopUIForm");
    player.back();
    player.wait(0.4);
    tapAndWait(player, "Language");

    // Begins with the language form on top of the settings. The first two steps back close one
    // form each; the third finds just the game left and brings up the question.
    for (const char* next : {"SettingsUIForm", "GameUIForm", "QuitConfirmUIForm"}) {
        player.back();
        player.wait(0.4);
        EXPECT_EQ(topForm().name(), next);
    }
    tapAndWait(player, "Cancel");
    EXPECT_TRUE(player.canTap("Setting"));
    EXPECT_FALSE(device().quitRequested());

    player.open("QuitConfirmUIForm");
    player.tap("Quit");
    EXPECT_TRUE(device().quitRequested());
}

/// Fills `folder` with the shipped resources, but with English and a make-believe German as the
/// only languages.
void writeTwoLanguages(const TempFolder& folder) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(assetFolder()) / "Resources";
    // Everything outside the two language folders is linked rather than copied; those two are left
    // out so that they hold nothing but the files written below.
    for (const fs::path& entry : fs::directory_iterator(shipped)) {
        if (entry.filename() != "Languages" && entry.filename() != "Localization") {
            fs::create_symlink(entry, folder / entry.filename().string());
        }
    }
    for (const std::string language : {"English", "German"}) {
        // The texts come from the shipped folder, as the caller points the player at the new
        // folder only after this function has returned.
        folder.write("Localization/" + language + "/ui.json",
                     resources().text("Localization/English/ui").value());
    }
    const std::string english = resources().text("Languages/English").value();
    folder.write("Languages/English.json", english);
    // German differs from English in this one word, so "Rückmeldung" on screen proves that the
    // German file was read.
    folder.write("Languages/German.json", replaceAll(english, "\"Feedback\"", "\"Rückmeldung\""));
}

// Returns a list rather than one name, so that two marked rows, or none, fail a comparison with a
// single language.
std::vector<std::string> markedLanguages() {
    std::vector<std::string> names;
    for (const LanguageItem* row : topForm().getAllInChildren<LanguageItem>()) {
        if (row->Selected->active()) {
            names.push_back(row->node().name());
        }
    }
    return names;
}

TEST(LanguageForm, AChoiceReturnsToTheGameInThatLanguageUnlessItsFileIsMissing) {
    // Declared before the player and so destroyed after it; the folder stays in place for as long
    // as the game may read from it.
    const TempFolder texts;
    PipePlayer player;
    writeTwoLanguages(texts);
    player.options.resourcesDir = texts.path();
    player.relaunch();
    // A choice closes the language form and the settings together, hence the return to the
    // settings at the end, where the label "Feedback" can be read.
    const auto choose = [&player](std::string_view language) {
        tapAndWait(player, language);
        EXPECT_EQ(topForm().name(), "GameUIForm");
        tapAndWait(player, "Setting");
    };

    openSettings(player);
    tapAndWait(player, "Language");
    choose("German");
    EXPECT_TRUE(player.hasText("Rückmeldung"));

    player.relaunch();
    openSettings(player);
    tapAndWait(player, "Language");
    EXPECT_THAT(markedLanguages(), ElementsAre("German"));

    // The row for French is there although the folder has no file for it. The game falls back to
    // English, in its texts and in the mark, and does not stay with German.
    choose("French");
    EXPECT_TRUE(player.hasText("Feedback"));
    tapAndWait(player, "Language");
    EXPECT_THAT(markedLanguages(), ElementsAre("English"));
}

std::vector<const Text*> namesOf(const std::vector<LanguageItem*>& rows) {
    std::vector<const Text*> names;
    names.reserve(rows.size());
    for (const LanguageItem* row : rows) {
        names.push_back(row->Text);
    }
    return names;
}

TEST(LanguageForm, EveryNameIsReadableAndTheLastRowCanBeReached) {
    PipePlayer player;
    player.start();
    player.open("LanguageUIForm");

    const std::vector<LanguageItem*> rows = topForm().getAllInChildren<LanguageItem>();
    EXPECT_EQ(rows.size(), 39u);
    const std::vector<const Text*> names = namesOf(rows);
    for (const LanguageItem* row : rows) {
        const Text& name = *row->Text;
        // Each name is also held against all the others, because a name can fit its own row and
        // still look tiny next to its neighbours.
        EXPECT_TRUE(name.fits() && !name.hasMissingGlyphs() && !isDwarfedByNeighbour(name, names))
            << row->node().name();
    }
    // Shows that the last row starts out of reach; without this the check after the swipes would
    // pass even if the list did not scroll.
    EXPECT_FALSE(player.canTap("Vietnamese"));
    for (int swipe = 0; swipe < 2; ++swipe) {
        player.driver().drag({270, 780}, {270, 190});
    }
    // Gives the list time to stop moving before the row is tried.
    player.wait(2);
    EXPECT_TRUE(player.canTap("Vietnamese"));
}

// The list has always spelled these names so, odd as a few of them are; each stands as written,
// trailing blank included, with nothing added to break it.
TEST(LanguageForm, ShowsTheNamesAsPlayersKnowThem) {
    PipePlayer player;
    player.start();
    player.open("LanguageUIForm");
    const std::map<std::string, std::string> expected{
        {"Czech", "čeština"},
        {"Romanian", "româna"},
        {"Indonesian", "Indonesia"},
        {"Norwegian", "Norsk bokmal"},
        {"Bulgarian", "български"},
        {"Croatian", "hrvatski"},
        {"Estonian", "eesti"},
        {"Greek", "ελληνικά"},
        {"Latvian", "latviešu"},
        {"Luxembourgish", "Lëtzebuergesch"},
        {"Russian", "русский"},
        {"SerboCroatian", "српски"},
        {"Slovenian", "Slovenščina "},
        {"Ukrainian", "Український"},
        {"ChineseSimplified", "中文简体"},
        {"ChineseTW", "中文繁体"},
        {"Korean", "한국의"},
        {"Vietnamese", "tiếng việt"},
    };

    std::map<std::string, std::string> shown;
    for (const LanguageItem* row : topForm().getAllInChildren<LanguageItem>()) {
        // Only the 18 names listed above are collected from the 39 rows. Comparing whole maps also
        // catches a listed row that is missing from the form.
        if (expected.contains(row->node().name())) {
            shown[row->node().name()] = row->Text->text();
        }
    }
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace vialmix
