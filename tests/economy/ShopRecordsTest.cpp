#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "challenges/daily/DailyRecord.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "economy/shop/SkinOwnership.h"
#include "economy/wheel/SpinActCtr.h"
#include "platform/Preferences.h"
#include "support/Player.h"

// The skin shop and the water scene's shop form each keep what the player owns of the same tubes
// and backgrounds. These tests hold them apart.
namespace vialmix {
namespace {

/// High enough for both shops and the daily challenge.
constexpr int kLevel = 60;

/// What each shop owns, item 0 aside, and the background that the shop form has chosen.
struct Records {
    std::set<std::string> skinShop;
    std::set<std::string> shopForm;
    int currentBackground = 0;

    bool operator==(const Records&) const = default;
};

void PrintTo(const Records& records, std::ostream* out) {
    *out << fmt::format("skin shop {}, shop form {}, its background {}", records.skinShop,
                        records.shopForm, records.currentBackground);
}

/// The skin shop's flags as the store has them, beside that record of the shop form.
Records recordsWith(const ShopData& form) {
    Records records{.currentBackground = form.CurrentBackground};
    for (const auto& [kind, name] :
         {std::pair{SkinKind::Bottle, "tube"}, std::pair{SkinKind::Background, "background"}}) {
        for (int id = 1; id < skinCount(kind); ++id) {
            if (ownsSkin(kind, id)) {
                records.skinShop.insert(fmt::format("{} {}", name, id));
            }
        }
    }
    for (const auto& [id, pipe] : form.pipeSkinDatas) {
        if (id != 0 && pipe.unlocked) {
            records.shopForm.insert(fmt::format("tube {}", id));
        }
    }
    for (const auto& [id, background] : form.backgroundDatas) {
        if (id != 0 && background.unlocked) {
            records.shopForm.insert(fmt::format("background {}", id));
        }
    }
    return records;
}

/// The shop form's save file, with those items unlocked beside item 0.
std::string shopFormSave(const std::set<int>& pipes, const std::set<int>& backgrounds,
                         int current) {
    const auto items = [](const std::set<int>& ids) {
        std::vector<std::string> entries{R"("0":{"id":0,"unlocked":true})"};
        for (const int id : ids) {
            entries.push_back(fmt::format(R"("{0}":{{"id":{0},"unlocked":true}})", id));
        }
        return fmt::format("{{{}}}", fmt::join(entries, ","));
    };
    return fmt::format(
        R"({{"ShopData":{{"CurrentBackground":{},"pipeSkinDatas":{},"backgroundDatas":{}}}}})",
        current, items(pipes), items(backgrounds));
}

TEST(ShopRecords, AWakeOfTheWaterSceneChangesNeither) {
    Player player;
    // The shops disagree on tube 2, tube 5, background 2 and background 3, and agree on background
    // 4. The skin shop has put background 3 to use, the shop form background 2.
    for (const char* flag : {"bottle_key_new_2", "bg_key_new_3", "bg_key_new_4"}) {
        plainStore().setInt(flag, 1);
    }
    plainStore().setInt("bg_skin_id", 3);
    player.folder.write("ShopData.es3", shopFormSave({5}, {2, 4}, 2));
    // Save files are read as the game starts.
    player.relaunch();
    const Records saved = recordsWith(loadRecord<ShopData>());
    ASSERT_EQ(saved.shopForm.size(), 3u);

    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch + 1);
        player.bootAt(kLevel);
        player.wait(1);
        EXPECT_EQ(recordsWith(dataManager().ShopData), saved);
        player.relaunch();
        EXPECT_EQ(recordsWith(loadRecord<ShopData>()), saved);
    }
}

void setCoins(int coins) {
    GameState::coin.ChangeValue(coins - GameState::coin.GetValue());
}

void buyInTheSkinShop(Player& player, const char* tab, int price) {
    setCoins(price);
    player.tap("OpenShopView");
    player.waitUntilOpen("shopView_gzct");
    player.tap(tab);
    player.tap(fmt::format("Buy{}", tab));
    player.wait(0.5);
}

void buyInTheShopForm(Player& player, const char* tab, int price) {
    dataManager().UserData.Coins = price;
    player.tapWhenReady("Setting");
    player.tapWhenReady("Shop");
    player.waitUntilOpen("ShopUIForm");
    player.tap(tab);
    player.tap("RandomBuy");
    player.wait(1.5);
    player.tap("ClaimBtn");
    player.wait(0.5);
}

/// Wins today's challenge as the win that earns the silver trophy, or the gold one.
void winTheDailyChallenge(Player& player, bool wholeMonth) {
    player.tapWhenReady("DailyChallenge");
    player.waitUntilOpen("DailyChallengeCalendarUIForm");
    DCMonthData& month = *dailyRecord().ThisMonth;
    month.Wins = (wholeMonth ? month.TotalDays : DCMonthData::kSilverWins) - 1;
    player.tap("Btn_Start");
    player.wait(0.5);
    player.solveLevel();
    player.waitUntilOpen("DailyChallengeEndScreenUIForm");
    player.wait(4);
}

/// What `after` holds and `before` did not, and the shop form's background after.
Records gains(const Records& before, const Records& after) {
    Records gained{.currentBackground = after.currentBackground};
    std::ranges::set_difference(after.skinShop, before.skinShop,
                                std::inserter(gained.skinShop, gained.skinShop.end()));
    std::ranges::set_difference(after.shopForm, before.shopForm,
                                std::inserter(gained.shopForm, gained.shopForm.end()));
    return gained;
}

TEST(ShopRecords, EachGrantWritesTheRecordOfItsOwnShopAlone) {
    struct Grant {
        const char* name;
        std::function<void(Player&)> give;
        Records gains;
    };
    const Grant grants[]{
        {"a tube of the skin shop",
         [](Player& p) { buyInTheSkinShop(p, "Bottle", 300); },
         {{"tube 3"}, {}, 0}},
        {"a background of the skin shop",
         [](Player& p) { buyInTheSkinShop(p, "Bg", 800); },
         {{"background 3"}, {}, 0}},
        {"the gift box of the win bar",
         [](Player& p) {
             SpinActCtr::instance->openWinGift();
             p.tapWhenReady("onlyGetBtn");
             p.wait(1);
         },
         {{"tube 3"}, {}, 0}},
        {"a pipe skin of the shop form",
         [](Player& p) { buyInTheShopForm(p, "Btn_PipeSkins", 500); },
         {{}, {"tube 3"}, 0}},
        {"a background of the shop form",
         [](Player& p) { buyInTheShopForm(p, "Btn_Backgrounds", 1000); },
         {{}, {"background 3"}, 3}},
        {"the daily challenge's pipe skin",
         [](Player& p) { winTheDailyChallenge(p, false); },
         {{}, {"tube 3"}, 0}},
        {"the daily challenge's background",
         [](Player& p) { winTheDailyChallenge(p, true); },
         {{}, {"background 3"}, 3}},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.name);
        Player player;
        // Both shops own the same, and each lacks only its item 3 of either kind.
        for (const int id : {1, 2, 4, 5}) {
            grantSkin(SkinKind::Bottle, id);
            grantSkin(SkinKind::Background, id);
        }
        grantSkin(SkinKind::Background, kBattleBackground);
        player.folder.write("ShopData.es3", shopFormSave({1, 2, 4, 5, 6, 7}, {1, 2, 4, 5, 6}, 0));
        player.relaunch();
        player.bootAt(kLevel);
        const Records before = recordsWith(dataManager().ShopData);
        grant.give(player);
        EXPECT_EQ(gains(before, recordsWith(dataManager().ShopData)), grant.gains);
    }
}

} // namespace
} // namespace vialmix
