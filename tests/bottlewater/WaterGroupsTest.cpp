/*
 * Drives the bottle game through a simulated player in three player groups, selected by an option
 * passed to Player: bottles alone, the two games taking turns, or bottles on a track of their own.
 * A test presets stored progress, boots, plays by tapping named buttons, and compares the running
 * game with the level its group should show. Winning and switching modes can both end in the other
 * game, so the helpers for them finish with another boot.
 */
#include "WaterTable.h"
#include "bottlewater/GuideCtr_Water.h"
#include "core/state/LevelFiles.h"

namespace vialmix {
namespace {

// Callers read the board straight after this, so the wait and the boot have to stay behind the tap
// that leaves the win view.
void winAndGoOn(Player& player) {
    player.solveLevel();
    player.tapWhenReady("nextBtn");
    player.wait(3);
    player.boot();
}

// Checks the running game, the board and the label on screen separately, since a handover could
// update one of them and not the others.
void expectPlaying(Player& player, GameKind kind, int level) {
    EXPECT_EQ(Game::current()->kind(), kind);
    EXPECT_EQ(player.board().level, level);
    EXPECT_TRUE(player.hasText("Level " + std::to_string(level))) << player.describeScreen();
}

// Changing games takes two taps of the same button. Each game keeps its own level meanwhile: one
// call leads from bottle level 1 to ball level 12, and the next leads back to bottle level 1.
void switchMode(Player& player) {
    player.tap("waterBtn");
    player.wait(0.5);
    player.tap("waterBtn");
    player.wait(2);
    player.boot();
}

// Tells which file lies behind the current level, whose shown number can differ from the file's.
// The read result is used unchecked, so the number must name a readable level.
bool playsFile(int number) {
    return bottleGame().level.data == readLevelFile({kNormalLevels, number}).level->bottleCells();
}

TEST(WaterGroups, ANewPlayerIsTaughtThroughTheFirstLevels) {
    Player player({kBottlesOnly});
    player.boot();
    const GuideCtr_Water& guide = *GuideCtr_Water::instance;
    EXPECT_TRUE(guide.guide_1->active());
    EXPECT_FALSE(player.canTap("Undo"));
    winAndGoOn(player);

    EXPECT_TRUE(guide.guide_2->active());
    // Tubes count from 1 and marks from 0: with tube 1 lifted, tube 2 has the tick and tube 3 the
    // cross.
    player.tube(1);
    EXPECT_TRUE(guide.marks[1].tick->active() && guide.marks[2].cross->active());
    player.tube(2);
    // Tube 3 is lifted while tube 1 is still pouring, so tube 1 may carry neither mark.
    player.tube(3);
    EXPECT_FALSE(guide.marks[0].tick->active() || guide.marks[0].cross->active()) << "it pours";
    EXPECT_TRUE(guide.marks[1].cross->active());
    winAndGoOn(player);
    EXPECT_FALSE(guide.guide_2->active());

    player.solveLevel();
    player.waitUntilOpen("winView_ct");
    // The third win is stored as level 4 while the win view is still open, before any button is
    // tapped.
    EXPECT_EQ(plainStore().getInt(kLevelPlayingKey), 4);
    const int coins = GameState::coin.GetValue();
    player.tapWhenReady("WatchAd");
    player.watchAd();
    player.wait(4);
    EXPECT_GT(GameState::coin.GetValue(), coins);

    const std::size_t bottles = player.board().tubes.size();
    player.tap("AddBottle_Guide4");
    player.wait(1);
    EXPECT_EQ(player.board().tubes.size(), bottles + 1);
    EXPECT_TRUE(player.canTap("AdToAddBottle"));
    winAndGoOn(player);
    player.relaunch();
    player.boot();
    expectPlaying(player, GameKind::Bottles, 5);
}

TEST(WaterGroups, TheTwoGamesHandLevelsElevenToThirteenToEachOther) {
    for (const char* version : {kBallVersion, "version=2.0"}) {
        SCOPED_TRACE(version);
        Player player({kTakingTurns, version});
        player.bootAt(11);
        player.wait(1);
        expectPlaying(player, GameKind::Balls, 11);
        winAndGoOn(player);
        expectPlaying(player, GameKind::Bottles, 12);
        // The relaunch falls on a bottle level, so the launch has to find its way back to the
        // bottles by itself.
        player.relaunch();
        player.boot();
        player.wait(1);
        expectPlaying(player, GameKind::Bottles, 12);
        winAndGoOn(player);
        expectPlaying(player, GameKind::Balls, 13);
        EXPECT_TRUE(player.canTap("waterBtn")) << "left as the scene has it";
    }
}

TEST(WaterGroups, SkipsHandLevelsOverToo) {
    Player player({kTakingTurns, kBallVersion});
    // Two in stock cover the two skips of the loop, so neither has to go through an ad.
    GameState::passHint.SetValue(2);
    player.bootAt(11);
    player.tap("Restart");
    for (const auto& [kind, level] : {std::pair{GameKind::Bottles, 12}, {GameKind::Balls, 13}}) {
        player.wait(1);
        player.tap("passBtn");
        player.wait(2);
        expectPlaying(player, kind, level);
    }
}

TEST(WaterGroups, TheOwnTrackHasNoGuidesAndTheWholeHud) {
    Player player({kOwnTrack});
    player.allowOffers();
    player.boot();
    EXPECT_FALSE(player.isOpen("spinView"));
    expectPlaying(player, GameKind::Bottles, 1);
    // The track's level 1 is file 23, an offset of 22. The same offset makes level 1978 file 2000
    // in the last test.
    EXPECT_TRUE(playsFile(23));
    EXPECT_FALSE(GuideCtr_Water::instance->guide_1->active());
    for (const char* button :
         {"Undo", "AdToAddBottle", "passBtn", "waterBtn", "OpenShopView", "spinBtn"}) {
        EXPECT_TRUE(player.canTap(button)) << button << player.describeScreen();
    }
    winAndGoOn(player);
    expectPlaying(player, GameKind::Bottles, 2);
    switchMode(player);
    expectPlaying(player, GameKind::Balls, 1);
}

TEST(WaterGroups, LevelTwelveOffersTheOwnTrackAndBringsTheModeButton) {
    Player player({kOwnTrack, kBallVersion});
    player.bootAt(11);
    EXPECT_FALSE(player.canTap("waterBtn"));
    winAndGoOn(player);
    player.tapWhenReady("LoadWaterGame");
    player.wait(2);
    expectPlaying(player, GameKind::Bottles, 1);
    switchMode(player);
    expectPlaying(player, GameKind::Balls, 12);
    EXPECT_FALSE(player.isOpen("vialmixView"));
    switchMode(player);
    expectPlaying(player, GameKind::Bottles, 1);
}

TEST(WaterGroups, TheBoosterShopTheRankListAndTheRatingNeedNoOtherGame) {
    Player player({kBottlesOnly});
    GameState::coin.SetValue(1000);
    player.bootAt(5);
    // Set after the boot, because entering a level can bring the undo stock back to 5. The 5
    // expected below must come from the purchase.
    GameState::undoHint.SetValue(0);
    player.open("boostBuyView_ct_withTip");
    player.wait(1);
    EXPECT_FALSE(player.canTap("BuyBoost_Tip"));
    player.tap("BuyBoost_Undo");
    EXPECT_EQ(GameState::undoHint.GetValue(), 5);

    player.tapWhenReady("OpenRankViewBtn");
    player.waitUntilOpen("rankView");
    const std::string name = plainStore().getText("battle_nameKey");
    EXPECT_TRUE(!name.empty() && player.hasText(name));
    player.tapWhenReady("rankViewCloseBtn");

    winAndGoOn(player);
    EXPECT_TRUE(player.isOpen("rateView"));
}

TEST(WaterGroups, TheLastRatingFollowsThePlainLevelAndNeitherOffersTheGift) {
    Player player({kBottlesOnly});
    player.allowOffers();
    player.bootAt(20);
    player.waitUntilOpen("spinView");
    player.back();
    player.wait(1);
    player.tap("Restart");
    player.wait(1);
    EXPECT_FALSE(player.isOpen("rateView")) << "reached without a win of the variant";
    EXPECT_FALSE(player.isOpen("firstWinView"));

    // The stored playing level is 20 and the chosen level 8. The same Restart opened no rating
    // after bootAt(20) alone.
    plainStore().setInt(kLevelPlayingKey, 20);
    GameState::SetChosenLevel(8);
    player.tap("Restart");
    player.wait(1);
    EXPECT_TRUE(player.isOpen("rateView"));
    EXPECT_EQ(plainStore().getInt("pass_lv18"), 1);
    player.back();
    player.wait(1);
    EXPECT_FALSE(player.isOpen("firstWinView")) << "after the rating";
}

TEST(WaterGroups, PastTheLastLevelAnEarlierOneStandsInAndSurvivesARestart) {
    Player player({kOwnTrack});
    GameState::SetChosenLevel_Water(1978);
    player.boot();
    EXPECT_TRUE(playsFile(2000));
    // File 2000 is the last one, so this skip leaves the numbered files and some earlier level is
    // put up instead.
    bottleGame().skipLevel();
    player.waitUntilStill();
    const Tubes drawn = player.board().tubes;
    player.tap("Restart");
    player.waitUntilStill();
    // Rules out that the next comparison passes on two empty boards.
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(player.board().tubes, drawn);
    // Unlike the Restart button, a direct start puts up a different board.
    bottleGame().startLevel();
    EXPECT_NE(player.board().tubes, drawn);
}

} // namespace
} // namespace vialmix
