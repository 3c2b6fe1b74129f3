/*
 * Covers the battle mode around the race: the rank ladder, the drawing of opponents, the tier
 * rewards, the profile editor and the help tour. Tests set up a career by writing stored values
 * before they boot, then reach the lobby through BattlePlayer and read the controllers' instances.
 * Some go on to relaunch, to prove that a claim or a name was stored and not just shown.
 */
#include <set>

#include <gtest/gtest.h>

#include "BattlePlayer.h"
#include "challenges/battle/BattleCtr.h"
#include "challenges/battle/BattleViewCtr.h"
#include "challenges/battle/lobby/PkViewCtr.h"
#include "challenges/battle/profile/TxNameVieCtr.h"
#include "challenges/battle/rank/HuiZhangObj.h"
#include "core/skins/SkinCtr.h"
#include "core/state/GameState.h"
#include "economy/shop/SkinOwnership.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "ui/game/GameEvents.h"
#include "ui/spotlight/GuideManager.h"

namespace vialmix {
namespace {

// Both callers do this before they boot, so the session begins on the given rung.
void storeRung(Rung rung) {
    plainStore().setInt("battle_rank1Key", rung.tier);
    plainStore().setInt("battle_rank2Key", rung.division);
    plainStore().setInt("battle_rank3Key", rung.stars);
}

TEST(BattleRank, StepsUpAfterAWinAndDownAtAMatchStart) {
    // A rung is tier, division and stars. In tier 1 a win adds one star and from tier 2 on two,
    // and the start of a match costs one star from tier 3 on. Full divisions carry over: from
    // 2/3/3 the first star leads to 3/1/1 and the second to 3/1/2. Going down from 5/2/1 leads to
    // 5/1/5, as divisions of tier 5 have five stars. 8/4/5 is the top, where a win changes
    // nothing.
    const struct {
        Rung from, afterWin, afterStart;
    } steps[] = {
        {{1, 1, 1}, {1, 1, 2}, {1, 1, 1}}, {{1, 2, 3}, {1, 3, 1}, {1, 2, 3}},
        {{1, 3, 3}, {2, 1, 1}, {1, 3, 3}}, {{2, 3, 3}, {3, 1, 2}, {2, 3, 3}},
        {{3, 1, 1}, {3, 1, 3}, {2, 3, 3}}, {{4, 4, 3}, {5, 1, 1}, {4, 4, 2}},
        {{4, 4, 4}, {5, 1, 2}, {4, 4, 3}}, {{5, 1, 1}, {5, 1, 3}, {4, 4, 4}},
        {{5, 2, 1}, {5, 2, 3}, {5, 1, 5}}, {{6, 1, 1}, {6, 1, 3}, {5, 4, 5}},
        {{8, 4, 4}, {8, 4, 5}, {8, 4, 3}}, {{8, 4, 5}, {8, 4, 5}, {8, 4, 4}},
    };
    for (const auto& [from, afterWin, afterStart] : steps) {
        SCOPED_TRACE(testing::Message() << from.tier << '/' << from.division << '/' << from.stars);
        // Both results are computed from the same starting rung, not one after the other.
        EXPECT_EQ(from.afterWin(), afterWin);
        EXPECT_EQ(from.afterMatchStart(), afterStart);
    }
}

TEST(BattleRank, OpponentsAreCloseToThePlayer) {
    BattlePlayer player;
    storeRung({3, 4, 2});
    plainStore().setInt("battle_totalKey", 100);
    player.bootAt(BattlePlayer::kLevel);

    PlayerData_Battle& opponent = *BattleCtr::instance->aiData;
    std::set<int> tiers;
    std::set<int> matches;
    for (int draw = 0; draw < 500; ++draw) {
        // Each call draws the opponent anew. The sets collect what occurs over many draws, so that
        // both ends of the ranges can be checked.
        opponent.SetDataAi();
        tiers.insert(opponent.rank_1);
        matches.insert(opponent.totalCount);
        // The player is in division 4, but tier 2 has three divisions, so the division has to fit
        // the tier that was drawn.
        ASSERT_LE(opponent.rank_2, Rung::divisionsIn(opponent.rank_1));
        // Wins lie around half of the matches, with a tenth of them plus one as tolerance: for 100
        // matches, from 39 to 61.
        ASSERT_NEAR(opponent.winCount, opponent.totalCount / 2.0, opponent.totalCount / 10.0 + 1);
    }
    // The tiers are the player's own and its two neighbours, and all three must turn up.
    EXPECT_EQ(tiers, (std::set{2, 3, 4}));
    EXPECT_EQ(*matches.begin(), 87);
    EXPECT_EQ(*matches.rbegin(), 112);
}

TEST(BattleRank, TheBadgeAssemblesAgainWhenItIsShownInMidReveal) {
    BattlePlayer player;
    player.bootToLobby();
    const auto& badge = *PkViewCtr::instance->rankObjs.front()->get<HuiZhangObj>();
    player.wait(0.2);
    // Starts the reveal again 0.2 seconds into the first one. If the first kept running beside it,
    // parts of the badge would already show 0.3 seconds later.
    PkViewCtr::instance->Init();
    player.wait(0.3);
    EXPECT_EQ(badge.logo->fillAmount(), 0);
    EXPECT_FALSE(badge.left->active());
    player.wait(0.9);
    EXPECT_EQ(badge.logo->fillAmount(), 1);
    EXPECT_EQ(badge.di->scale().x, 1);
    EXPECT_EQ(badge.up->position(), badge.up2->position());
    EXPECT_TRUE(badge.left->active());
}

TEST(TierRewards, AreUnlockedByAWinAndClaimedOnce) {
    BattlePlayer player;
    // One star short of tier 2: the win leads from 1/3/3 to 2/1/1, and the start of a match costs
    // nothing in tier 1.
    storeRung({1, 3, 3});
    player.bootToLobby();
    const int tubes = GameState::addBottleHint.GetValue();
    player.startRace();
    // A skip counts as a win at once, so no board has to be solved.
    gameEvents().battleSkipped.emit();
    player.visit("lobbyBtn", "pkView");
    EXPECT_TRUE(PkViewCtr::instance->rewardTip->active());

    player.visit("rewardsBtn", "giftView");
    player.tap("GetReward");
    player.wait(0.1);
    EXPECT_FALSE(player.canTap("GetReward"));
    EXPECT_FALSE(PkViewCtr::instance->rewardTip->active());
    EXPECT_EQ(GameState::coin.GetValue(), 20);
    EXPECT_EQ(GameState::addBottleHint.GetValue(), tubes + 1);

    player.relaunch();
    // Unlocks a later reward directly instead of winning up to it. After one claim the button is
    // dead again, which also shows that the reward claimed before the relaunch is not offered
    // twice.
    plainStore().setInt("rewardUnlockKey_6", 1);
    player.bootToLobby();
    player.visit("rewardsBtn", "giftView");
    player.tap("GetReward");
    EXPECT_FALSE(player.canTap("GetReward"));
    EXPECT_EQ(GameState::coin.GetValue(), 20);
    EXPECT_TRUE(ownsSkin(SkinKind::Background, 6));
    // The claimed background is put on at once, without a visit to the shop.
    EXPECT_EQ(SkinCtr::instance->BgSkinID(), 6);
}

TEST(BattleProfile, AnAvatarIsWornOnlyOnceItIsPaidFor) {
    BattlePlayer player;
    // One coin less than the price, so that the refusal is tested right at the limit.
    GameState::coin.SetValue(499);
    player.bootToLobby();
    player.visit("profileBtn", "txView");
    player.tap("avatar3");
    player.tap("avatar9");
    player.tap("buyBtn");
    EXPECT_TRUE(player.hasText("Not enough coins"));
    // Avatar 3 was stored when it was tapped. Avatar 9 is merely selected until it is paid for.
    EXPECT_EQ(plainStore().getInt("battle_txKey"), 3);

    GameState::coin.SetValue(500);
    // Avatar 9 is still selected after the refused purchase, so buying needs no second choice.
    player.tap("buyBtn");
    EXPECT_EQ(GameState::coin.GetValue(), 0);
    EXPECT_EQ(plainStore().getInt("txUnlockKey_9"), 1);
    EXPECT_EQ(PkViewCtr::instance->tx->sprite().name(), "avatars/9");
    EXPECT_FALSE(player.canTap("buyBtn"));
}

TEST(BattleProfile, TheNameIsKeptRolledAndCutAtTwelveCharacters) {
    BattlePlayer player;
    const auto storedName = [] { return plainStore().getText("battle_nameKey"); };
    player.bootAt(BattlePlayer::kLevel);
    // Copied before the wait, so that the stored name is compared with the one the player had at
    // the start.
    const std::string drawn = BattleCtr::instance->selfData->playerName;
    player.wait(5);
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(storedName(), drawn);

    player.visit("battleBtn", "pkView");
    player.visit("profileBtn", "txView");
    player.tap("roll");
    player.wait(1);
    EXPECT_NE(storedName(), drawn);

    player.tap("nameInput");
    // Twelve is the longest name, so this many deletions empty the field whatever was rolled.
    for (int i = 0; i < 12; ++i) {
        player.driver().key("backspace");
    }
    // The first twelve characters end with the second word. Three of them take two bytes in UTF-8,
    // so a cut by bytes would come out shorter. The relaunch follows without a tap on okBtn, so
    // typing alone has to store the name.
    player.driver().type("Éléonore-Zoë-Ann");
    player.relaunch();
    player.bootToLobby();
    player.wait(6);
    EXPECT_EQ(storedName(), "Éléonore-Zoë");
}

TEST(BattleProfile, ANameThatShowsNothingIsRefused) {
    // The refused names are empty or consist of blanks and characters without a visible shape. One
    // visible letter is enough, and the name is then stored as typed, including the invisible
    // character in front.
    const struct {
        const char* typed;
        bool shows;
    } names[] = {
        {"", false},
        {"   ", false},
        {"\u200B\uFEFF\u200D", false},
        {" \u2060\u3164\u00AD\t", false},
        {"\u200BAnn", true},
    };
    BattlePlayer player;
    player.bootToLobby();
    player.wait(6);
    // Each round needs a name to fall back on, and the first one comes from the boot.
    ASSERT_FALSE(plainStore().getText("battle_nameKey").empty());
    for (const auto& [typed, shows] : names) {
        SCOPED_TRACE(testing::PrintToString(typed));
        const std::string before = plainStore().getText("battle_nameKey");
        player.visit("profileBtn", "txView");
        const InputField& field = *TxNameVieCtr::instance->nameInput;
        player.tap("nameInput");
        for (int i = 0; i < TxNameVieCtr::kLongestName; ++i) {
            player.driver().key("backspace");
        }
        if (*typed != '\0') {
            player.driver().type(typed);
        }
        player.tap("okBtn");
        player.waitUntil([&player] { return !player.isOpen("txView"); }, "the editor to close");
        // Each edit stores what the field shows, so what is left of the old name stays.
        const std::string stored = plainStore().getText("battle_nameKey");
        if (shows) {
            EXPECT_EQ(stored, typed);
        } else {
            EXPECT_FALSE(stored.empty());
            // With the name "Mia", the deletions store "Mi" and "M", and the empty field is then
            // refused, so "M" remains. Later rounds begin with what the round before has left.
            EXPECT_TRUE(before.starts_with(stored)) << stored;
        }
        // The field must show the stored name again, not the refused input.
        EXPECT_EQ(field.text(), stored);
    }
}

TEST(BattleHelp, ToursTheLobbyEachTimeItIsOpened) {
    BattlePlayer player;
    player.bootToLobby();
    // The second round proves that the tour starts again from its first stop.
    for (int visit = 0; visit < 2; ++visit) {
        player.tap("helpBtn");
        for (const char* words : {"avatar", "climb", "Claim it", "10 minutes", "sorts it first"}) {
            player.wait(0.6);
            EXPECT_TRUE(player.hasText(words)) << words;
            player.tap("InvokeMoveNext");
        }
        player.wait(0.3);
        EXPECT_FALSE(player.isOpen("guideView"));
        EXPECT_TRUE(player.canTap("OpenVsView"));
    }
}

TEST(BattleHelp, ItsCaptionLeavesTheTopRowAndEachStopInSight) {
    // The comparisons are strict, so rectangles that merely touch do not count as overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // A short and a tall screen, 9:16 and 9:20, since the room between the top row and the stops
    // depends on the shape.
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{1080, 2400}}) {
        BattlePlayer player(PlatformOptions{}, size);
        player.bootToLobby();
        const Node& lobby = *BattleViewCtr::instance->pkView;
        const Rect back = lobby.find("OnClosePkView")->worldBounds();
        player.tap("helpBtn");
        for (int stop = 0; stop < 5; ++stop) {
            player.wait(1);
            // Text and target are read again at each stop, because the tour moves on with every
            // tap.
            const GuideManager& guide = *GuideManager::Instance();
            const Rect caption = guide.text->node().parent()->worldBounds();
            EXPECT_LT(caption.max.y, back.min.y) << stop;
            EXPECT_FALSE(overlap(caption, guide.target()->worldBounds())) << stop;
            player.tap("InvokeMoveNext");
        }
    }
}

} // namespace
} // namespace vialmix
