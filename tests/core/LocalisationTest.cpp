/*
 * Checks the game's two sets of texts: formText reads the Languages files and viewText the
 * Localization folders. The water scene follows the language the player chose, and the ball scene
 * that of the device. A test calls launch first, which writes the files and starts the game on
 * them, then binds phrases to labels and changes the language. Missing texts are counted as
 * faults, so the fault count shows whether a fallback was used.
 */
#include <gmock/gmock.h>

#include "core/localisation/LanguageCtr.h"
#include "core/localisation/LanguageText.h"
#include "core/localisation/LocalizationManager.h"
#include "core/localisation/Phrase.h"
#include "core/services/device/AndroidUtils.h"
#include "core/state/DataManager.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/ServiceScenes.h"

namespace vialmix {
namespace {

class Localisation : public testing::Test {
protected:
    void launch(const std::string& locale) {
        // The files must exist before the game starts, since it is given this folder for its
        // resources. German leaves out "gold" and "new", and its "of" asks for an argument that is
        // not passed, so the tests can reach the fallbacks.
        texts.write("LocalizationConfig.json", R"({"de": "German", "Default": "English"})");
        texts.write("Localization/English/ui.json",
                    R"({"level": "Level", "gold": "Gold", "win": "Win {0}", "new": "New"})");
        texts.write("Localization/German/ui.json", R"({"level": "Stufe", "win": "{0} gewinnen"})");
        texts.write("Localization/German/vip.json", R"({"level": "Rang"})");
        texts.write("Localization/Turkeish/ui.json", R"({"level": "Seviye", "win": "{0} kazan"})");
        texts.write("Languages/English.json",
                    R"({"LocalDic": {"shop": "Shop", "Sept": "Sept", "of": "{0} of {1}"}})");
        texts.write("Languages/German.json", R"({"LocalDic": {"shop": "Laden", "of": "{2}"}})");
        texts.write("Languages/Turkish.json", R"({"LocalDic": {"shop": "Market"}})");
        game.emplace(
            PlatformOptions{.resourcesDir = texts.path(), .overrides = {"locale=" + locale}});
    }

    static Text& label(const Phrase& phrase = {}) {
        Text& text = engine().scene().add("Label").attach<Text>();
        bindText(text, phrase);
        return text;
    }

    // Declared before the game, so the folder outlives it.
    TempFolder texts;
    std::optional<ServiceScenes> game;
};

TEST_F(Localisation, EachLocaleGivesItsThreeLanguages) {
    using Device = MySystemLanguage;
    using List = LanguageEnum;
    // For each locale: the device's language, the one for the water scene and the folder for the
    // ball scene. The three lists don't match: Malay is known to the first two but gives English
    // in the ball scene, and Hebrew is known to the device alone. The folder "Turkeish" is spelt
    // as the files spell it.
    const std::tuple<std::string, Device, List, std::string> cases[] = {
        {"de_DE", Device::German, List::German, "German"},
        {"zh_HK", Device::ChineseTW, List::English, "English"},
        {"zh_CN", Device::ChineseSimplified, List::English, "English"},
        {"in_ID", Device::Indonesian, List::Indonesian, "Indonesian"},
        {"nb_NO", Device::Norwegian, List::Norwegian, "Norwegian"},
        {"tr_TR", Device::Turkish, List::Turkish, "Turkeish"},
        {"pt_BR", Device::Portuguese, List::Portuguese, "Portuguese"},
        {"ms_MY", Device::Malay, List::Malay, "English"},
        {"he_IL", Device::Hebrew, List::English, "English"},
        {"iw_IL", Device::Unknown, List::English, "English"},
        {"C", Device::Unknown, List::English, "English"}};
    const TestPlatform platform;
    for (const auto& [locale, ofDevice, ofWaterScene, ofBallScene] : cases) {
        settings().set("locale=" + locale);
        EXPECT_EQ(AndroidUtils::SystemLanguange(), ofDevice) << locale;
        EXPECT_EQ(LocalizationManager::LoadSystemLang(), ofWaterScene) << locale;
        EXPECT_EQ(LanguageCtr::GetSystemLanguage(), ofBallScene) << locale;
    }
}

TEST_F(Localisation, TheChosenLanguageRulesTheWaterSceneAndTheDeviceTheBallScene) {
    launch("de_DE");
    game->enterWaterScene();
    Text& form = label(formText("shop"));
    Text& view = label(viewText("win", 5));
    Text& level = label();
    // Asks the caption to fill itself now, so it has a text to compare before any language change.
    bindLevelCaption(level).LanguageCtr_changeEvent();
    EXPECT_EQ(form.text() + '|' + view.text() + '|' + level.text(), "Laden|5 gewinnen|Stufe 1");

    // Hidden during the change, the caption can't follow it and must catch up when it is shown
    // again.
    level.node().setActive(false);
    LocalizationManager::Instance()->ChangeLang(LanguageEnum::Turkish);
    level.node().setActive(true);
    EXPECT_EQ(form.text() + '|' + view.text() + '|' + level.text(), "Market|5 kazan|Seviye 1");
    EXPECT_EQ(textLanguage(), "tr");

    game->enterBallScene();
    // Back to German, the device's language, although Turkish is chosen; the choice itself
    // survives and rules the water scene after the relaunch.
    EXPECT_EQ(viewText("level").text(), "Stufe");
    game->relaunch();
    game->enterWaterScene();
    EXPECT_EQ(viewText("level").text(), "Seviye");
    EXPECT_EQ(faultCount(), 0);
}

TEST_F(Localisation, ARebindingReplacesTheOldPhraseForGood) {
    launch("en_US");
    game->enterWaterScene();
    Text& text = label(viewText("level"));
    // The label now has had two phrases from different sets. If the first stayed bound, the change
    // to German could write "Stufe" over "Laden".
    bindText(text, formText("shop"));
    Text& number = label(formText("shop"));
    // Plain text is neither translated nor filled in, so the braces stay as they are.
    bindText(number, plainText("{7}"));

    LocalizationManager::Instance()->ChangeLang(LanguageEnum::German);
    EXPECT_EQ(text.text(), "Laden");
    EXPECT_EQ(number.text(), "{7}");
}

TEST_F(Localisation, AMissingOrBrokenTextIsAFaultAndFallsBack) {
    launch("de_DE");
    game->enterWaterScene();
    // "new" falls back to the English text, and an unknown key is shown as itself. With two
    // arguments the valid places are {0} and {1}, so {2} can't be filled and the pattern is shown
    // unchanged.
    const std::pair<Phrase, std::string> cases[] = {{formText("Sept"), "Sept"},
                                                    {viewText("new"), "New"},
                                                    {formText("no_such_key"), "no_such_key"},
                                                    {formText("of", 1, 2), "{2}"}};
    for (const auto& [phrase, expected] : cases) {
        const int faults = faultCount();
        EXPECT_EQ(phrase.text(), expected);
        // Exactly one more, so a fallback is neither silent nor counted twice.
        EXPECT_EQ(faultCount(), faults + 1) << phrase.key;
    }
}

TEST_F(Localisation, ALanguageWithoutAFileBecomesEnglish) {
    launch("de_DE");
    game->enterWaterScene();
    Text& text = label(formText("shop"));
    // Thai is a real language without a file here, and 99 is no language of the list at all. Both
    // must also correct the stored setting, or the next launch would ask for them again.
    for (const auto language : {LanguageEnum::Thai, static_cast<LanguageEnum>(99)}) {
        LocalizationManager::Instance()->ChangeLang(language);
        EXPECT_EQ(dataManager().SettingsData.CurrentLanguage, LanguageEnum::English);
        EXPECT_EQ(text.text(), "Shop");
    }
    wallClock().shift(190.0 * kSecondsPerDay);
    EXPECT_EQ(LocalizationManager::Instance()->GetDateLocalizedString(), "Sept 2026");
}

TEST_F(Localisation, TheServiceKeepsFilesApartAndTheFirstKeyWins) {
    launch("de_DE");
    const LanguageService& service = LanguageService::Instance();
    EXPECT_THAT(service.LanguageNames, testing::ElementsAre("German", "English"));
    // Its folder exists, but LocalizationConfig.json doesn't list it.
    EXPECT_FALSE(service.HasLanguage({"Turkeish"}));
    // Both ui.json and vip.json have "level", and the shared table keeps the one from ui.json.
    // GetFromFile still reaches the other, and it doesn't look in ui.json for a key that vip.json
    // lacks.
    EXPECT_EQ(service.Strings.at("level"), "Stufe");
    EXPECT_EQ(service.GetFromFile("vip", "level", "?"), "Rang");
    EXPECT_EQ(service.GetFromFile("vip", "win", "?"), "?");
}

TEST_F(Localisation, RankNumeralsCountDown) {
    launch("en_US");
    // The numeral falls as the second number rises: with {5, 1} it is Ⅳ and with {5, 4} it is Ⅰ.
    // It stops at Ⅰ, even for 99.
    const std::pair<BattleRank, std::string> cases[] = {
        {{2, 1}, "Gold Ⅲ"}, {{5, 1}, "Gold Ⅳ"}, {{5, 4}, "Gold Ⅰ"}, {{1, 99}, "Gold Ⅰ"}};
    Text& text = label();
    for (const auto& [rank, expected] : cases) {
        bindRankCaption(text, "gold", false, [rank = rank](bool) { return rank; });
        EXPECT_EQ(text.text(), expected);
    }
}

} // namespace
} // namespace vialmix
