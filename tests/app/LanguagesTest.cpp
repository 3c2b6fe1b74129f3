#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/localisation/LanguageCtr.h"
#include "core/localisation/LanguageData.h"
#include "core/localisation/LanguageText.h"
#include "core/localisation/LocalizationManager.h"
#include "core/localisation/LocalizedText.h"
#include "economy/wheel/SureGiftText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextNeighbours.h"
#include "support/EveryScreen.h"
#include "support/Player.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

using testing::IsEmpty;

/// Late enough for every feature's button, and without a prompt of its own.
constexpr int kLevel = 25;

std::vector<LanguageEnum> allLanguages() {
    std::vector<LanguageEnum> languages;
    languages.reserve(kLanguageCount);
    for (int index = 0; index < kLanguageCount; ++index) {
        languages.push_back(static_cast<LanguageEnum>(index));
    }
    return languages;
}

/// Each key with the braces and argument numbers of its text, in any order.
std::set<std::string> shapeOf(const TextTable& table) {
    std::set<std::string> shape;
    for (const auto& [key, text] : table) {
        std::string marks = text.empty() ? "(empty)" : "";
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '{' || text[at] == '}' || (at > 0 && text[at - 1] == '{')) {
                marks += text[at];
            }
        }
        std::ranges::sort(marks);
        shape.insert(key + ' ' + marks);
    }
    return shape;
}

TextTable viewTexts(LanguageEnum language) {
    LanguageService::Instance().SetLanguage({std::string(languageFolder(language))});
    return LanguageService::Instance().Strings;
}

TEST(Languages, EachHasTheEnglishKeysAndPlaceholdersAndItsOwnPictures) {
    const Player player;
    const TextTable englishForms = LanguageData::load(LanguageEnum::English).value().LocalDic;
    const TextTable englishViews = viewTexts(LanguageEnum::English);
    const std::string englishRow = sureGiftText(3);

    for (const LanguageEnum language : allLanguages()) {
        const std::string folder(languageFolder(language));
        SCOPED_TRACE(folder);
        const TextTable forms = LanguageData::load(language).value_or(LanguageData{}).LocalDic;
        const TextTable views = viewTexts(language);
        EXPECT_THAT(shapeOf(forms), testing::ContainerEq(shapeOf(englishForms)));
        EXPECT_THAT(shapeOf(views), testing::ContainerEq(shapeOf(englishViews)));
        EXPECT_EQ(sureGiftText(3) == englishRow, language == LanguageEnum::English);
        EXPECT_TRUE(LanguageService::Instance().HasLanguage({folder}));
        EXPECT_TRUE(Sprite::exists("Localization/" + folder + "/0"));
        EXPECT_TRUE(Sprite::exists("Localization/" + folder + "/1"));
    }
}

TEST(Languages, EachWaterSceneFileHoldsEveryKeyThatTheScreensAskForByName) {
    const Player player;
    const std::string_view keys[] = {
        // The calendar's heading, September with four letters.
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec",
        // The end screens' buttons, before and after the gift.
        "next", "claim",
        // The toasts.
        "hint_noad", "hint_addpipe", "dc_locked",
        // The HUD, the share, the daily calendar and its revive form.
        "presenting_solution", "time", "sharetext", "wins", "revive_subtitle"};

    for (const LanguageEnum language : allLanguages()) {
        SCOPED_TRACE(languageFolder(language));
        const TextTable forms = LanguageData::load(language).value_or(LanguageData{}).LocalDic;
        for (const std::string_view key : keys) {
            const auto text = forms.find(key);
            EXPECT_TRUE(text != forms.end() && !text->second.empty()) << key;
        }
    }
}

TEST(Languages, KoreanLinesBreakBetweenWords) {
    const auto layout =
        layOutText({.text = "다음 레벨로 넘어가세요", .language = "ko", .wrapWidth = 8});
    ASSERT_EQ(layout->lines.size(), 2u);
    EXPECT_EQ(layout->lines[1].glyphs.size(), 5u);
}

void chooseLanguage(LanguageEnum language) {
    if (LocalizationManager* manager = LocalizationManager::Instance()) {
        manager->ChangeLang(language);
    } else {
        LanguageCtr::ChangeLanguage(std::string(languageFolder(language)));
    }
}

/// Every label of the scene, also those of hidden pages, toasts and tutorials.
std::vector<Text*> refreshedLabels() {
    for (LocalizedText* filler : engine().root().getAllInChildren<LocalizedText>()) {
        filler->UpdateText();
    }
    for (LanguageText* filler : engine().root().getAllInChildren<LanguageText>()) {
        filler->LanguageCtr_changeEvent();
    }
    return engine().root().getAllInChildren<Text>();
}

TEST(Languages, TheChoiceDrivesTheWholeWaterSceneWhileTheBallSceneFollowsTheDevice) {
    Player player({"locale=fr_FR"});
    player.bootAt(kLevel);
    player.wait(1);
    EXPECT_TRUE(player.hasText("Niveau 25"));
    const auto switchScene = [&player](GameKind to) {
        player.tap("waterBtn");
        player.tap("waterBtn");
        player.waitUntil([to] { return Game::currentIs(to); });
        player.wait(1.5);
    };

    player.open("LanguageUIForm");
    player.tap("German");
    player.wait(1);
    EXPECT_TRUE(player.hasText("Level 25"));
    player.open("spinView");
    EXPECT_TRUE(player.hasText("Glücksrad"));
    EXPECT_TRUE(player.hasText("besonderes Geschenk"));
    player.declineOffers();
    player.open("DailyChallengeCalendarUIForm");
    EXPECT_TRUE(player.hasText("März 2026"));
    player.back();
    player.wait(1);

    switchScene(GameKind::Balls);
    EXPECT_TRUE(player.hasText("Niveau 25"));
    switchScene(GameKind::Pipes);
    EXPECT_TRUE(player.hasText("Level 25"));
    player.open("SettingsUIForm");
    EXPECT_TRUE(player.hasText("Einstellungen"));
}

/// The parameter is the setting that leads to one of the three games.
class EveryScreen : public testing::TestWithParam<const char*> {};

/// The view or form that shows the node, or else the root.
const Node* screenOf(const Node& node) {
    const Node* screen = &node;
    while (screen->parent() && screen->tag() != kScreenTag) {
        screen = screen->parent();
    }
    return screen;
}

/// Whether the label shows as soon as its screen does.
bool showsWithItsScreen(const Node& label) {
    for (const Node* node = &label; node && node->tag() != kScreenTag; node = node->parent()) {
        if (!node->active()) {
            return false;
        }
    }
    return true;
}

/// The labels of each screen.
std::map<const Node*, std::vector<const Text*>> byScreen(const std::vector<Text*>& labels) {
    std::map<const Node*, std::vector<const Text*>> screens;
    for (const Text* label : labels) {
        screens[screenOf(label->node())].push_back(label);
    }
    return screens;
}

/// Outside the views, the labels that share a place take turns; inside, those that show later are
/// only laid out then.
bool isDwarfedOnItsScreen(const Text& label, const std::vector<const Text*>& screen) {
    if (screenOf(label.node())->parent() == nullptr || !showsWithItsScreen(label.node())) {
        return false;
    }
    std::vector<const Text*> shown;
    std::ranges::copy_if(screen, std::back_inserter(shown),
                         [](const Text* other) { return showsWithItsScreen(other->node()); });
    return isDwarfedByNeighbour(label, shown);
}

// A missing text is a fault, which the player reports. The buttons of a dialog may take turns, as
// the rating form's do after a star is tapped, so each is held against all the others, shown or
// not.
TEST_P(EveryScreen, FitsInEveryLanguageWithNoMissingTextOrGlyph) {
    Player player({GetParam()});
    player.bootAt(kLevel);
    std::set<std::string> flaws;
    for (const LanguageEnum language : allLanguages()) {
        chooseLanguage(language);
        visitEveryScreen(player);
        for (const auto& shownTogether : byScreen(refreshedLabels())) {
            for (const Text* label : shownTogether.second) {
                if (!label->fits() || label->hasMissingGlyphs() ||
                    isDwarfedOnItsScreen(*label, shownTogether.second) ||
                    outlinesNeighbourButton(*label, shownTogether.second)) {
                    flaws.insert(std::string(languageName(language)) + ": " + label->text());
                }
            }
        }
    }
    EXPECT_THAT(flaws, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         testing::Values("version=2.0", kBallVersion, "water_group=5"));

} // namespace
} // namespace vialmix
