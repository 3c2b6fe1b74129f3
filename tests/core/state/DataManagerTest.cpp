/*
 * Checks which records the game state keeps, when they reach the disk and how bad content is read
 * back. The fixture holds the simulated process and its scene apart, so a test can replace the
 * scene alone or quit and launch again over the same folder. Tests change the records in place
 * through `dataManager()`, then end a frame and read the file, or relaunch and compare. Level
 * files lie in a second temporary folder that serves as the game's resources.
 */
#include <utility>

#include <gmock/gmock.h>

#include "core/skins/SkinCtr.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "core/state/StateServices.h"
#include "core/state/TimerHandler.h"
#include "engine/scene/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "rules/LevelFolder.h"
#include "rules/SafetyUtils.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataManagerTest : public testing::Test {
protected:
    DataManagerTest() { openScene(); }

    void openScene() {
        stage.emplace();
        addWaterState(stage->scene());
        stage->scene().attach<SkinCtr>();
    }

    // The scene goes before the process quits, and the files are planted between quit and launch:
    // the ending launch can't overwrite them, and the new one reads them as its own saves.
    // References from `dataManager()` don't outlive this call, so callers must fetch it again.
    void relaunch(const std::map<std::string, std::string>& files = {}) {
        stage.reset();
        game.quit();
        for (const auto& [name, content] : files) {
            game.folder.write(name, content);
        }
        game.launch();
        openScene();
    }

    void endFrame() {
        game->commit();
        game->flush();
    }

    // A file that doesn't exist reads as an empty string, so a comparison with "" shows that
    // nothing was saved.
    std::string onDisk(const std::string& file) const {
        return readFile(game.folder / file).value_or("");
    }

    void writeLevel(const LevelFile& file, std::vector<int> ids) {
        levels.write(file.path() + ".txt",
                     file.folder.encode({.ids = std::move(ids)}, SafetyUtils::SecretKey()));
    }

    // The order of these members matters. `game` takes its resource path from `levels` while it is
    // constructed, and destruction runs backwards: the scene first, then the process, then the
    // folder.
    TempFolder levels;
    TestPlatform game{{.resourcesDir = levels.path()}};
    std::optional<Engine> stage;
};

TEST_F(DataManagerTest, EveryRecordComesBackButNotTheUndoCount) {
    DataManager& data = dataManager();
    data.UserData.Coins = 250;
    data.UserData.GiftPercent = 0.3f;
    data.UserData.Reviewed = true;
    data.UserData.Undo = 1;
    GameState::SetChosenLevel(14);
    data.SettingsData = {false, false, LanguageEnum::Thai};
    data.ShopData.GetRandomLockedPipeSkin()->unlocked = true;
    data.ShopData.backgroundDatas[6].unlocked = true;
    data.ShopData.CurrentBackground = 6;
    data.DailyChallengeData.TodayData() = {1, 1, 1};
    data.DailyChallengeData.GetMonthData({2026, 3, 5}) = {5, 4, 1, 31};
    data.DailyChallengeData.Bronze = 2;
    // These are copies, as the relaunch below destroys the objects that `data` refers to.
    UserData user = data.UserData;
    const SettingsData choices = data.SettingsData;
    const ShopData shop = data.ShopData;
    const DailyChallengeHistory daily = data.DailyChallengeData;

    // The next launch runs under a German locale, so Thai can only come back from the saved
    // settings.
    game.options.overrides.emplace_back("locale=de_DE");
    relaunch();

    // An undo count of 1 was saved with the rest, yet the new launch starts at 5; every other
    // field of the record must match.
    user.Undo = 5;
    EXPECT_EQ(GameState::chosenLevel(), 14);
    EXPECT_EQ(dataManager().UserData, user);
    EXPECT_EQ(dataManager().SettingsData, choices);
    EXPECT_EQ(dataManager().ShopData, shop);
    EXPECT_TRUE(daily == dataManager().DailyChallengeData);
    EXPECT_EQ(dataManager().DailyChallengeData.TodayData().Passed, 1);
}

TEST_F(DataManagerTest, AFrameSavesWhatItChangedAndLosingFocusSavesAll) {
    dataManager().UserData.Coins = 77;
    endFrame();
    EXPECT_THAT(onDisk(DataManager::TypePath<UserData>()), HasSubstr("\"Coins\": 77"));
    // The frame changed only the coins, so the shop has no file until the loss of focus asks for a
    // save of everything.
    EXPECT_EQ(onDisk("ShopData.es3"), "");

    stage->focusChanged.emit(false);
    endFrame();
    EXPECT_THAT(onDisk("ShopData.es3"), HasSubstr("\"ShopData\""));
}

// No `endFrame` comes between the change and the new scene: the value has to pass from one scene's
// state to the next without help from the fixture.
TEST_F(DataManagerTest, ASceneThatFollowsInTheSameFrameSeesTheLastChange) {
    dataManager().UserData.Coins = 5;
    stage->defineScene(2, "water", addWaterState);
    stage->loadScene(2);
    stage->frame(0);
    EXPECT_EQ(dataManager().UserData.Coins, 5);
}

TEST_F(DataManagerTest, AfterAResetNothingIsSaved) {
    dataManager().UserData.Coins = 77;
    endFrame();
    dataManager().clearRecords();
    // Coins change once more after the reset, and then the loss of focus, the quit signal and the
    // end of a frame each get their chance to save. The file written before the reset must still
    // be gone afterwards.
    dataManager().UserData.Coins = 5;
    stage->focusChanged.emit(false);
    stage->quitting.emit();
    endFrame();
    relaunch();
    EXPECT_FALSE(fileExists(game.folder / "UserData.es3"));
    EXPECT_EQ(dataManager().UserData.Coins, 0);
}

TEST_F(DataManagerTest, AbsurdValuesAreBroughtIntoRangeAndAWrongTypeIsDamage) {
    // Set before the relaunch, so the new launch meets a bottle skin far beyond the eight that
    // exist and must fall back to the first one's mask.
    plainStore().setInt("bottl_skin_id", 99);
    relaunch({
        {"UserData.es3", R"({"UserData": {"Coins": -1e300, "GiftPercent": 7}})"},
        {"SettingsData.es3", R"({"SettingsData": {"Sound": false, "CurrentLanguage": "Thai"}})"},
        {"ShopData.es3", R"({"ShopData": {"CurrentBackground": 99,
            "pipeSkinDatas": {"1": {"unlocked": true}, "50": {"unlocked": true}}}})"},
    });

    DataManager& data = dataManager();
    EXPECT_EQ(data.UserData.Coins, 0);
    EXPECT_EQ(data.UserData.GiftPercent, 1);
    // The language stands as text where the record expects another type. That discards the whole
    // record, so `Sound` is back at its default too, and one notice names the file. Numbers that
    // are merely out of range, as in the other two files, are corrected without a notice.
    EXPECT_EQ(data.SettingsData, SettingsData());
    EXPECT_THAT(game->takeNotices(),
                ElementsAre(Notice{Notice::Kind::SaveFileDamaged, "SettingsData.es3"}));
    EXPECT_EQ(data.ShopData.CurrentBackground, 0);
    // Entry 50 neither adds a ninth skin nor counts as unlocked, while entry 1 is kept.
    EXPECT_EQ(data.ShopData.pipeSkinDatas.size(), 8);
    EXPECT_EQ(data.ShopData.GetUnlockedSkinCount(), 1);
    EXPECT_EQ(data.ShopData.GetCurrentSkinData().maskSprite, "pipes/img_mask_0");
    EXPECT_EQ(faultCount(), 0);
}

TEST_F(DataManagerTest, RandomPicksUnlockEachItemOnceAndThenRunOut) {
    ShopData& shop = dataManager().ShopData;
    // Counting starts at 1 because one background is owned from the start. A pick that returned an
    // owned item would leave the count behind `owned` in the next round.
    for (int owned = 1; owned < ShopData::backgroundCount; ++owned) {
        EXPECT_EQ(shop.GetUnlockedBackgroundCount(), owned);
        shop.GetRandomLockedBackground()->unlocked = true;
    }
    EXPECT_EQ(shop.GetRandomLockedBackground(), nullptr);
}

TEST_F(DataManagerTest, TheDotShowsFromLevelElevenUntilTodayIsWon) {
    GameState::SetChosenLevel(10);
    EXPECT_FALSE(dataManager().DotCanShow());
    GameState::SetChosenLevel(11);
    EXPECT_TRUE(dataManager().DotCanShow());
    dataManager().DailyChallengeData.TodayData().Passed = 1;
    EXPECT_FALSE(dataManager().DotCanShow());
    // The win belongs to its calendar day, so a day later `TodayData` has no win and the dot
    // returns.
    wallClock().shift(kSecondsPerDay);
    EXPECT_TRUE(dataManager().DotCanShow());
}

TEST_F(DataManagerTest, ReadsTheFileOfTheModeAndKeepsItsLevelWhenOneIsMissing) {
    const std::vector<int> normal{1, 1, 1, 0, 1, 0, 0, 0};
    const std::vector<int> battle{2, 2, 2, 2, 0, 0, 0, 0};
    writeLevel({kNormalLevels, 501}, normal);
    writeLevel({kBattleLevels, 7}, battle);
    GameState::SetBattleLevel(7);
    DataManager& data = dataManager();

    // In battle mode the argument 3001 plays no part: the file comes from the battle level set
    // above. In normal mode 3001 reads file 501.
    EXPECT_TRUE(data.ReadLevel(3001, true));
    EXPECT_EQ(data.LevelData.ids, battle);
    EXPECT_TRUE(data.ReadLevel(3001, false));
    // Eight ids make two containers of four.
    EXPECT_EQ(data.LevelData.pipeDatas.size(), 2);

    EXPECT_FALSE(data.ReadDailyChallengeLevel(64));
    // The failed read leaves the level that was loaded before it, and the notice names the path
    // without its extension.
    EXPECT_EQ(data.LevelData.ids, normal);
    EXPECT_THAT(game->takeNotices(),
                ElementsAre(testing::FieldsAre(Notice::Kind::LevelUnreadable, "C_Levels/C_Level_64",
                                               testing::HasSubstr("the file is missing"))));
}

TEST_F(DataManagerTest, TheLevelTimerCountsWholeSecondsWhileItRuns) {
    const auto run = [this](int tenths) {
        for (int frame = 0; frame < tenths; ++frame) {
            stage->frame(0.1);
        }
    };
    TimerHandler& timer = *TimerHandler::Instance();
    run(20);
    timer.StartTimer();
    // Only these 12.9 seconds count, not the two seconds before the start or after the pause. The
    // fraction is dropped, which gives 12.
    run(129);
    timer.PauseTimer();
    run(20);
    EXPECT_EQ(timer.TimerTime(), 12);
}

} // namespace
} // namespace vialmix
