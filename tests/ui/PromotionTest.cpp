/*
 * Runs the game against a local promotion server and checks what is fetched, cached, shown and
 * reported. A test usually offers a configuration, launches, and then reads the tappable cells,
 * the cache folder, the stored install states, the server's request counts or the analytics
 * events. The server and the player's data last through relaunches within a test, so later
 * launches build on what earlier ones cached. Other tests give broken, oversized, redirected or
 * missing answers, or change the cache folder by hand between launches.
 */
#include <algorithm>
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/services/promotion/FlurryReport.h"
#include "core/services/promotion/PushCache.h"
#include "core/services/promotion/PushLoader.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Strings.h"
#include "support/AnalyticsEvents.h"
#include "support/DamagedPng.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"
#include "support/ScopedVariable.h"
#include "ui/promotion/PushManager.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

// Serves both as the path on the server and as the path of the samples below PROMOTION_SAMPLE.
const std::string kFolder = "/Loomhall/CrossPromote_Marl6/";
const Names kApps{"com.example.blocks", "com.example.garden", "com.example.rocket",
                  "com.example.gems", "com.example.fish"};
// Refers into kApps, so it has to be defined after it.
const std::string& kApp = kApps[0];

std::string sample(const std::string& name) {
    return readFile(PROMOTION_SAMPLE + kFolder + name).value();
}

class Promotion : public testing::Test {
protected:
    // Only the pictures are served from the start. Until a test offers a configuration, the
    // request for one fails, and the retry test relies on that.
    Promotion() {
        for (const std::string& app : kApps) {
            serve(app, sample(app));
        }
    }

    void serve(const std::string& name, std::string body, int status = 200) {
        server.serve(kFolder + name, std::move(body), status);
    }

    /// The sample configuration, cut down to its first apps.
    static json config(int apps) {
        // `apps` must not exceed the length of the sample list, or the erase would start past its
        // end. With 0 the list is empty and the other settings remain.
        json all = json::parse(sample("PushConfig"));
        all["PushList"].erase(all["PushList"].begin() + apps, all["PushList"].end());
        return all;
    }

    void offer(const json& offered) { serve("PushConfig", offered.dump()); }
    // Counts from the start of the test, not from the last launch, so expected numbers add up over
    // launches.
    int requests(const std::string& name) const { return server.requestsFor(kFolder + name); }
    static PushLoader& loader() { return *engine().root().getInChildren<PushLoader>(); }

    /// A new launch, up to just after the panel was due.
    void launch() {
        player.relaunch();
        player.bootAt(8);
        player.wait(3.1);
    }

    /// The cells that a tap can reach.
    Names cells() {
        // Goes by the screen's buttons, not by the scene's nodes, so hidden or covered cells do
        // not count. A button bears the package name, its parent is the cell, and the cell's
        // parent must be "ContentList".
        Names names;
        for (const Screen::Control& button : player.driver().screen().buttons) {
            const Node* face = engine().scene().find(button.name);
            const Node* cell = face ? face->parent() : nullptr;
            if (cell && cell->parent() && cell->parent()->name() == "ContentList") {
                names.push_back(button.name);
            }
        }
        return names;
    }

    /// The entries of the picture cache, in the order of their names.
    static Names cached() {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(cacheFolder())) {
            names.push_back(entry.path().filename());
        }
        // A directory iterator gives no fixed order, so the names are sorted to compare with a
        // plain list.
        std::ranges::sort(names);
        return names;
    }

    static std::string cacheFolder() { return platform().dataDir() + "/PushAsset"; }

    static Names reports() {
        Names events = analyticsEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("Push"); });
        return events;
    }

    // Must stay above the player, whose options take the server's address during construction.
    LoopbackServer server;
    Player player{{"promotion_server=" + server.url()}};
};

TEST_F(Promotion, FetchesOnceAndAgainOnlyWhenTheSizeChanges) {
    offer(config(5));
    launch();
    EXPECT_EQ(cells(), kApps);
    launch();
    EXPECT_EQ(cells(), kApps);
    EXPECT_EQ(requests(kApp), 1);

    json changed = config(5);
    // The first app now announces the size of the second app's sample and serves those bytes under
    // its own name, so a picture fetched anew can be told from the old one.
    changed["PushList"][0]["assetSize"] = sample(kApps[1]).size();
    offer(changed);
    serve(kApp, sample(kApps[1]));
    launch();
    EXPECT_EQ(readFile(pushCache::templatePath(kApp)), sample(kApps[1]));
    EXPECT_EQ(requests(kApps[1]), 1);

    player.options.overrides.emplace_back("promotion_server=");
    launch();
    EXPECT_EQ(cells(), Names{});
    // The count stays at the three launches before the last override was added: the fourth launch
    // asks for nothing.
    EXPECT_EQ(requests("PushConfig"), 3);
}

TEST_F(Promotion, ABadAnswerNeverHarmsTheCachedConfiguration) {
    offer(config(1));
    launch();
    // These answers arrive with status 200 but hold no usable list, so no cells show. The failed
    // request after the loop then brings the app back, which proves that the configuration cached
    // at first was not overwritten.
    for (const std::string garbage : {"<html>Log in</html>", "", "[]", R"({"PushList": 3})"}) {
        serve("PushConfig", garbage);
        launch();
        EXPECT_EQ(cells(), Names{}) << garbage;
    }
    serve("PushConfig", "{}", 404);
    launch();
    EXPECT_EQ(cells(), Names{kApp});

    // The text is valid JSON followed by blanks and is two bytes over the limit, so its length
    // alone can rule it out.
    serve("PushConfig", "{}" + std::string(pushCache::kMaxConfigBytes, ' '));
    launch();
    EXPECT_EQ(cells(), Names{kApp});
}

TEST_F(Promotion, ACachedConfigurationLargerThanAnyDownloadIsNotUsed) {
    offer(config(1));
    launch();
    serve("PushConfig", "{}", 404);
    const std::string cached = readFile(pushCache::configPath()).value();
    // `replaceFile` gives a value that tests true on failure, hence ASSERT_FALSE. The added blanks
    // leave the JSON valid, so the file is turned down for its size and not for its content.
    ASSERT_FALSE(replaceFile(pushCache::configPath(),
                             cached + std::string(pushCache::kMaxConfigBytes, ' ')));
    launch();
    EXPECT_EQ(cells(), Names{});
}

TEST_F(Promotion, ABadDownloadLeavesTheOldPictureAndIsRetried) {
    offer(config(1));
    launch();
    json changed = config(1);
    // A size that differs from the cached picture makes each launch fetch again. It is no check on
    // the download: the good picture at the end is not 1 byte long either and is still accepted.
    changed["PushList"][0]["assetSize"] = 1;
    offer(changed);

    const std::string good = sample(kApp);
    const std::string widePath = platform().dataDir() + "/wide.png";
    ASSERT_TRUE(Bitmap({pushCache::kMaxTemplateSide + 1, 1}).writePng(widePath));
    // The bodies fail in different ways: no picture at all, a picture cut in half, one with too
    // many bytes, and one that is a single pixel too wide.
    for (const std::string& bad :
         {std::string("<html>"), good.substr(0, good.size() / 2),
          good + std::string(pushCache::kMaxTemplateBytes, 0), readFile(widePath).value()}) {
        serve(kApp, bad);
        launch();
        EXPECT_EQ(cells(), Names{kApp});
        // Comparing inside EXPECT_TRUE keeps the bytes of a picture out of the failure message;
        // the size printed instead tells which body failed.
        EXPECT_TRUE(readFile(pushCache::templatePath(kApp)) == good) << bad.size();
    }
    serve(kApp, sample(kApps[1]));
    // Just over the 45 seconds between retries, so the good picture must arrive without a new
    // launch.
    player.wait(46);
    EXPECT_TRUE(readFile(pushCache::templatePath(kApp)) == sample(kApps[1]));
}

TEST_F(Promotion, APictureThatCannotBeReadIsDroppedWhereverItIsFound) {
    json offered = config(2);
    // The announced size matches the broken picture, so it cannot be turned down for a wrong size.
    offered["PushList"][0]["assetSize"] = kPngThatRunsPastItsEnd.size();
    offer(offered);
    serve(kApp, kPngThatRunsPastItsEnd);
    launch();
    EXPECT_EQ(cells(), Names{kApps[1]});
    EXPECT_FALSE(readFile(pushCache::templatePath(kApp))) << "never cached";

    // Puts the broken file straight into the cache, past the checks of a download. As the
    // configuration request now fails, the launch works from the cached list and meets the file
    // there.
    ASSERT_FALSE(replaceFile(pushCache::templatePath(kApp), kPngThatRunsPastItsEnd));
    serve("PushConfig", "", 404);
    launch();
    EXPECT_EQ(cells(), Names{kApps[1]});
    EXPECT_FALSE(readFile(pushCache::templatePath(kApp))) << "dropped from the cache";
    const auto tubes = player.board().tubes;
    const auto full =
        std::find_if(tubes.begin(), tubes.end(), [](const auto& tube) { return !tube.empty(); });
    // `tube` counts from 1 while the iterator difference counts from 0: a first filled tube at
    // index 0 is tapped as 1.
    player.tube(static_cast<int>(full - tubes.begin()) + 1);
    EXPECT_NE(player.board().lifted, 0) << "the board answers";
}

TEST_F(Promotion, OnlyTheServerOfTheSettingsIsTrusted) {
    // This second server would give valid answers, so an empty panel can only mean that the
    // redirect was not followed. The request counts at the end confirm that it was never
    // contacted.
    LoopbackServer elsewhere;
    elsewhere.serve(kFolder + "PushConfig", config(1).dump());
    elsewhere.serve(kFolder + kApp, sample(kApp));
    server.redirect(kFolder + "PushConfig", elsewhere.url(kFolder + "PushConfig"));
    launch();
    EXPECT_EQ(cells(), Names{});
    EXPECT_FALSE(readFile(pushCache::configPath()));

    offer(config(1));
    server.redirect(kFolder + kApp, elsewhere.url(kFolder + kApp));
    launch();
    EXPECT_EQ(cells(), Names{});
    EXPECT_FALSE(readFile(pushCache::templatePath(kApp)));
    EXPECT_EQ(elsewhere.requestsFor(kFolder + "PushConfig") + elsewhere.requestsFor(kFolder + kApp),
              0);
}

TEST_F(Promotion, ThePictureCacheKeepsEveryListedAppAndTheStoreEveryState) {
    // More than a page of the strip, and more than the game once cut a list to.
    constexpr int kListed = 25;
    const auto offerMany = [this](const std::string& maker) {
        json offered = config(0);
        Names names;
        for (int index = 0; index < kListed; ++index) {
            names.push_back(fmt::format("com.{}.app{}", maker, index));
            serve(names.back(), sample(kApp));
            offered["PushList"].push_back(
                {{"packageName", names.back()}, {"assetSize", sample(kApp).size()}});
        }
        offer(offered);
        // Sorted to match `cached()`, where names compare as text: "app10" comes before "app2".
        std::ranges::sort(names);
        return names;
    };

    const Names first = offerMany("first");
    launch();
    EXPECT_EQ(cached(), first);
    EXPECT_EQ(std::ssize(loader().assetDic), kListed);
    EXPECT_EQ(loader().pushCount, kListed);

    const Names second = offerMany("second");
    launch();
    EXPECT_EQ(cached(), second) << "the pictures of unlisted apps go";
    EXPECT_EQ(std::ssize(loader().assetDic), kListed);
    // Pictures follow the current list, but install states do not: the apps of the first list keep
    // theirs after leaving it.
    for (const Names& names : {first, second}) {
        EXPECT_TRUE(
            std::ranges::all_of(names, [](const auto& app) { return plainStore().has(app); }));
    }
}

TEST_F(Promotion, TheGamePlaysOnWhileAServerNeverAnswers) {
    server.hang(kFolder + "PushConfig");
    player.bootAt(1);
    player.tube(1);
    EXPECT_EQ(player.board().lifted, 1);
    // The load is still waiting while the board already answers a tap; three seconds later it has
    // given up.
    EXPECT_FALSE(loader().isLoadOver);
    player.wait(3);
    EXPECT_TRUE(loader().isLoadOver);
}

TEST_F(Promotion, AFailedLoadIsRetriedFiveTimes45SecondsApart) {
    player.bootAt(8);
    // Places the checks between the attempts. With requests near 0, 45, 90, 135, 180 and 225
    // seconds, the checks at 40, 85 and so on count 1, 2, up to 6 at 265 seconds, and the second 6
    // at 310 shows that no attempt follows.
    player.wait(40);
    for (const int expected : {1, 2, 3, 4, 5, 6, 6}) {
        EXPECT_EQ(requests("PushConfig"), expected);
        player.wait(45);
    }
}

TEST_F(Promotion, OnlyANameThatWouldLeaveItsFolderIsRefusedAndItIsStillCounted) {
    // The last name holds a null character, so its length is given; built from a plain literal,
    // the string would end after "x".
    const Names refused{"../x", "a.b/c", "/", ".", "..", "", std::string("x\0y", 3)};
    const Names taken{"gems", "a b?c#d&id=e", "Ünïcode_名"};
    json offered = config(0);
    for (const std::string& name : refused) {
        offered["PushList"].push_back({{"packageName", name}});
    }
    for (const std::string& name : taken) {
        serve(name, sample(kApp));
        offered["PushList"].push_back({{"packageName", name}, {"assetSize", sample(kApp).size()}});
    }
    offered["PushList"].push_back({{"packageName", "com.example.vialmix"}});
    offer(offered);
    launch();

    EXPECT_EQ(cells(), taken);
    EXPECT_EQ(cached(), (Names{"a b?c#d&id=e", "gems", "Ünïcode_名"}));
    // Seven refused and three taken names make ten; the game's own package, added last, is left
    // out.
    EXPECT_EQ(loader().pushCount, std::ssize(refused) + std::ssize(taken))
        << "all but the game itself, and none counts as installed";
    for (const std::string& name : refused) {
        // Of the refused names, "../x", "a.b/c", "." and ".." get a state; "/", the empty name and
        // the one with the null character have no dot and get none.
        EXPECT_EQ(plainStore().has(name), name.find('.') != std::string::npos)
            << "the install check counts it, and keeps a state for a name with a dot: " << name;
    }
    EXPECT_FALSE(plainStore().has("gems"));
    // Looks where the refused names might lead if they were used as paths: "../x" would climb to
    // /Loomhall/x on the server, and from the cache folder to "x" in the data folder.
    EXPECT_EQ(requests("a.b") + server.requestsFor("/Loomhall/x") + requests(""), 0);
    EXPECT_FALSE(fileExists(platform().dataDir() + "/x"));

    player.tap(taken[1]);
    EXPECT_EQ(device().record().urls,
              Names{"https://store.example.com/store/apps/details?id=a%20b%3Fc%23d%26id%3De"});
}

TEST_F(Promotion, ANameThatCouldBeOneOfTheGamesKeysLeavesThatKeyAlone) {
    plainStore().setInt("get_spin_time_key", 1234);
    json offered = config(1);
    // None of these names has a dot, so the install check stores no state for them. Otherwise a
    // package name from the server could overwrite a value that the game keeps under the same key.
    for (const std::string key : {"bottle_key_new_5", "get_spin_time_key", "version"}) {
        offered["PushList"].push_back({{"packageName", key}});
    }
    offer(offered);
    launch();
    launch();

    EXPECT_FALSE(plainStore().has("bottle_key_new_5")) << "no skin is given";
    EXPECT_EQ(plainStore().getInt("get_spin_time_key"), 1234);
    EXPECT_NE(plainStore().getFloat("version"), 1.0f) << "nor the scene changed";
    EXPECT_EQ(loader().pushCount, 4);
}

TEST_F(Promotion, AnInstalledAppIsReportedOnceAndStaysOutUnlessTheServerKeepsIt) {
    const TempFolder share;
    const ScopedVariable dataHome("XDG_DATA_HOME", share.path());
    // A desktop entry with the package name, below XDG_DATA_HOME, is what makes an app count as
    // installed here. The test adds and removes the file to install and uninstall the app.
    const std::string entry = share.path() + "/applications/" + kApp + ".desktop";
    offer(config(2));
    launch();

    ASSERT_FALSE(replaceFile(entry, "[Desktop Entry]"));
    launch();
    launch();
    // Two launches with the entry must give one report, and after its removal the app must stay
    // out, so the stored state decides and not the file alone.
    std::filesystem::remove(entry);
    launch();
    EXPECT_EQ(cells(), Names{kApps[1]});
    EXPECT_EQ(reports(), Names{"PushInstalled pkg=" + kApp});

    json kept = config(2);
    // This flag keeps an installed app in the panel, so both cells show although the first app's
    // state is still stored.
    kept["PushList"][0]["PushMode_Install"] = true;
    offer(kept);
    launch();
    EXPECT_EQ(cells().size(), 2u);
}

TEST_F(Promotion, AnInstallStateOutlivesTheAppsTimeOffTheList) {
    const TempFolder share;
    const ScopedVariable dataHome("XDG_DATA_HOME", share.path());
    const auto entry = [&share](const std::string& app) {
        return share.path() + "/applications/" + app + ".desktop";
    };
    const std::string& seenInstalled = kApps[0];
    const std::string& installedAway = kApps[1];
    offer(config(3));
    launch();
    ASSERT_FALSE(replaceFile(entry(seenInstalled), "[Desktop Entry]"));
    launch();

    json without = config(3);
    // Takes the first two apps off the list and leaves the third. While they are away one is
    // uninstalled and the other installed, so both changes happen to apps that the server does not
    // name.
    without["PushList"].erase(without["PushList"].begin(), without["PushList"].begin() + 2);
    offer(without);
    std::filesystem::remove(entry(seenInstalled));
    ASSERT_FALSE(replaceFile(entry(installedAway), "[Desktop Entry]"));
    launch();

    offer(config(3));
    launch();
    EXPECT_EQ(cells(), Names{kApps[2]}) << "neither comes back into the panel";
    EXPECT_EQ(plainStore().getInt(seenInstalled), 2);
    EXPECT_EQ(reports(),
              (Names{"PushInstalled pkg=" + seenInstalled, "PushInstalled pkg=" + installedAway}));
}

TEST_F(Promotion, ATapIsReportedAtOnceAndShowsOneEveryFiveSeconds) {
    offer(config(5));
    launch();
    player.tap(kApps[2]);
    EXPECT_EQ(device().record().urls,
              Names{"https://store.example.com/store/apps/details?id=" + kApps[2]});
    Names expected{"PushClick pkg=" + kApps[2]};
    // The shows are checked about a second before each is due: none after 4 seconds, one after 9,
    // two after 14. The final wait of 10 seconds shows that the round is not repeated.
    player.wait(4);
    for (const std::string& app : kApps) {
        EXPECT_EQ(reports(), expected);
        expected.push_back("PushShow pkg=" + app);
        player.wait(5);
    }
    player.wait(10);
    EXPECT_EQ(reports(), expected);
}

TEST_F(Promotion, ThePanelNeedsMoreCellsThanTheMinimum) {
    // With a minimum of 2, two apps are too few and three are enough. A panel that stays out gives
    // -1, which stands for 0 cells here. ShowedCount is a different number: for two apps it is 2
    // although no cell shows.
    for (const auto& [apps, pushed] : {std::pair{1, -1}, {2, -1}, {3, 3}}) {
        json offered = config(apps);
        offered["minPushCount"] = 2;
        offer(offered);
        launch();
        EXPECT_EQ(PushManager::Instance()->Push(), pushed);
        EXPECT_EQ(std::ssize(cells()), std::max(pushed, 0));
        EXPECT_EQ(PushManager::Instance()->ShowedCount(), apps < 2 ? 0 : apps);
    }
}

TEST_F(Promotion, SizesOfZeroLeaveTheCellsUnscaled) {
    offer(config(1));
    launch();
    PushManager& manager = *PushManager::Instance();
    // A zero on one axis of either size is enough to give a scale of 1 on both axes.
    manager.DesignCellSize.x = 0;
    manager.CellSize.y = 0;
    EXPECT_EQ(manager.GetPushCellScale(), Vec2(1, 1));
}

TEST_F(Promotion, EachSizeModeSizesThePanelAndItsCellsAndPullHidesIt) {
    json offered = config(5);
    offered["PanelSetting"] = {
        {"PanelHeight", 180}, {"ItemWidth", 110}, {"ItemHeight", 110}, {"SpacingWidth", -20}};
    offer(offered);
    struct Case {
        SizeMode mode;
        float panelHeight;
        float spacing;
        float cellScale;
    };
    // In Server mode the height 180 and the spacing -20 come straight from PanelSetting. In Auto
    // mode the height of 55 set below stands, and the spacing is a tenth of it, 5.5.
    for (const Case& expected :
         {Case{SizeMode::Auto, 55, 5.5f, 0.25f}, Case{SizeMode::Server, 180, -20, 0.5f}}) {
        // Does by hand what `launch()` does, because the mode and the height have to be set after
        // the boot but before the wait in which the panel fills.
        player.relaunch();
        player.bootAt(8);
        PushManager& manager = *PushManager::Instance();
        manager.SizeMode = expected.mode;
        manager.PanelHeight = 55;
        manager.SetPanelData();
        player.wait(3.1);

        ASSERT_EQ(cells(), kApps);
        const Node& panel = *engine().scene().find("PushPanel");
        EXPECT_EQ(panel.size(), Vec2(kCanvasSize.x, expected.panelHeight));
        EXPECT_FLOAT_EQ(panel.find("ContentList")->get<GridLayout>()->spacing().x,
                        expected.spacing);
        EXPECT_FLOAT_EQ(panel.find(kApp)->parent()->scale().x, expected.cellScale);
        manager.Pull();
        EXPECT_EQ(cells(), Names{});
    }
}

TEST_F(Promotion, ASingleSceneManagerFillsItsOwnCanvasWithoutASceneChange) {
    json offered = config(5);
    offered["PushMode_random"] = true;
    offer(offered);
    launch();
    PushManager& usual = *PushManager::Instance();
    // Empties the usual panel first, so the cells counted afterwards come from the second manager.
    usual.Pull();

    auto& single = usual.node().attach<PushManager>(loader(), *usual.node().get<ReportQueue>());
    // The fields are set before any time passes, so the new manager has its canvas and template by
    // its first frame. It shares the loader, whose list the launch has already filled.
    single.singleScene = true;
    single.canvas = usual.canvas;
    single.ppcTemplate = usual.ppcTemplate;
    player.wait(0.1);
    EXPECT_EQ(single.Push(), 5);
    player.wait(0.1);
    const Names shown = cells();
    EXPECT_TRUE(std::ranges::is_permutation(shown, kApps));
    EXPECT_NE(shown, kApps);
}

/// Whether the cell holds its picture.
bool holdsPicture(const std::string& app) {
    // The node named after the app must exist, as its result is used unchecked. Cells on other
    // pages do exist; they only lack the sprite.
    return static_cast<bool>(engine().scene().find(app)->find("picture")->get<Image>()->sprite());
}

/// Each cell lies on the strip's plate, between the buttons and the board, as large as a button,
/// and left of the one after it.
void expectOnTheStrip(const Names& shown) {
    // The lower edge of the button row: from the top of the canvas, half its height above the
    // centre, by the row's offset and then half the row's height down.
    const float buttonsEnd =
        kCanvasSize.y / 2 + hud::kFeatureRow.position.y - hud::kFeatureRow.size.y / 2;
    const float plateEnd = hud::kStrip.size.x / 2;
    float left = -plateEnd;
    for (const std::string& name : shown) {
        SCOPED_TRACE(name);
        const Rect cell = engine().scene().find(name)->worldBounds();
        EXPECT_TRUE(cell.min.y >= hud::kBoard.max.y && cell.max.y <= buttonsEnd);
        // `exchange` hands back the end of the previous cell and stores the end of this one. For
        // cells at 0 to 50 and 55 to 105, the second check is 55 >= 50; the first cell is held
        // against the left end of the plate.
        EXPECT_GE(cell.min.x, std::exchange(left, cell.max.x));
        EXPECT_GE(cell.width(), theme::kMinTapSize - 0.01f);
        EXPECT_GE(cell.height(), theme::kMinTapSize - 0.01f);
    }
    // By now `left` is the right end of the last cell, so this keeps the whole row on the plate.
    EXPECT_LE(left, plateEnd);
}

TEST_F(Promotion, CellsKeepToTheStripInBothScenesAndYieldToAToast) {
    for (int apps = 1; apps <= 5; ++apps) {
        SCOPED_TRACE(apps);
        offer(config(apps));
        // Odd counts run with 2.0 and even ones with 1.7, set before the launch so that the game
        // boots with the value.
        plainStore().setFloat("version", apps % 2 ? 2.0f : 1.7f);
        launch();
        ASSERT_EQ(std::ssize(cells()), apps);
        expectOnTheStrip(cells());
    }
    GameSenceViewCtr::instance->tipPassToast->setActive(true);
    player.wait(0.1);
    EXPECT_EQ(cells(), Names{});
    // The file goes while the toast hides the strip. That the cell comes back without a sprite
    // shows that pictures are read from the cache again when the strip returns.
    std::filesystem::remove(pushCache::templatePath(kApp));
    GameSenceViewCtr::instance->tipPassToast->setActive(false);
    player.wait(0.1);
    EXPECT_EQ(cells(), kApps);
    const Image& lost = *engine().scene().find(kApp)->find("picture")->get<Image>();
    EXPECT_FALSE(lost.sprite());
    EXPECT_EQ(lost.alpha(), 0) << "a picture that went from the cache leaves its cell bare";
    EXPECT_TRUE(holdsPicture(kApps[1]));
}

TEST_F(Promotion, AListLongerThanTheStripTurnsPagesOfFullSizedCellsAndHoldsOnlyThoseInSight) {
    json offered = config(5);
    Names apps = kApps;
    // Five copies of each of the five apps join the originals, 30 in all. `apps` grows in the
    // order of the list, which the pages must follow.
    for (int copy = 1; copy < 6; ++copy) {
        for (const std::string& app : kApps) {
            const std::string name = fmt::format("{}.copy{}", app, copy);
            serve(name, sample(app));
            offered["PushList"].push_back(
                {{"packageName", name}, {"assetSize", sample(app).size()}});
            apps.push_back(name);
        }
    }
    offer(offered);
    launch();

    Names seen;
    const Names firstPage = cells();
    for (Names page = firstPage; seen.size() < apps.size(); page = cells()) {
        ASSERT_FALSE(page.empty());
        expectOnTheStrip(page);
        for (const std::string& app : apps) {
            EXPECT_EQ(holdsPicture(app), std::ranges::count(page, app) > 0) << app;
        }
        seen.insert(seen.end(), page.begin(), page.end());
        // Ends the loop if pages repeat: without it, a strip that never reached the later cells
        // would go unnoticed until the final comparison.
        ASSERT_LE(seen.size(), apps.size()) << "a page showed a cell twice";
        player.tap("PromotionPage");
    }
    EXPECT_EQ(seen, apps);
    EXPECT_EQ(cells(), firstPage) << "the last page leads back to the first";
}

TEST_F(Promotion, ACacheFolderThatIsALinkIsNeitherWrittenNorEmptied) {
    offer(config(2));
    launch();
    const TempFolder outside;
    outside.write("photo.jpg", "holiday");
    const std::string data = platform().dataDir();
    const auto listing = [](const std::string& folder) {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    };
    // The link leads once to a foreign folder and once to the game's own data folder, where
    // emptying the cache would take the player's files along.
    for (const std::string& target : {outside.path(), data}) {
        SCOPED_TRACE(target);
        std::filesystem::remove_all(cacheFolder());
        std::filesystem::create_directory_symlink(target, cacheFolder());
        const Names before = listing(target);
        launch();
        EXPECT_EQ(cells(), Names{});
        // Tests for a subset, not for equality, because a launch may add files of its own to the
        // data folder. `includes` needs both lists sorted, which `listing` sees to.
        EXPECT_TRUE(std::ranges::includes(listing(target), before)) << "nothing was deleted";
        EXPECT_FALSE(fileExists(target + "/" + kApp)) << "nothing was written";
        EXPECT_TRUE(std::filesystem::is_symlink(cacheFolder()));
    }
}

TEST_F(Promotion, ThePruneRemovesOnlyRegularFilesThatTheCacheWrote) {
    offer(config(3));
    launch();
    const TempFolder outside;
    outside.write("photo.jpg", "holiday");
    const auto put = [](const std::string& name) {
        ASSERT_FALSE(replaceFile(cacheFolder() + "/" + name, "x"));
    };
    put("notes.txt");
    put(kApp + ".~draft");
    // Swaps the third app's picture for a link and adds a folder under the fourth app's name. Both
    // bear the name of an unlisted app, so only the kind of entry can save them from removal.
    std::filesystem::remove(cacheFolder() + "/" + kApps[2]);
    std::filesystem::create_symlink(outside / "photo.jpg", cacheFolder() + "/" + kApps[2]);
    std::filesystem::create_directory(cacheFolder() + "/" + kApps[3]);

    offer(config(1));
    launch();
    // In sorted order: blocks, gems, rocket, notes.txt. Only the first is still on the list.
    EXPECT_EQ(cached(), (Names{kApp, kApps[3], kApps[2], "notes.txt"}))
        << "the unlisted picture and the draft go; a stranger's file, a link and a folder stay";
    EXPECT_EQ(readFile(outside / "photo.jpg"), "holiday");
}

TEST_F(Promotion, AFailedLoadLogsWhy) {
    LoopbackServer elsewhere;
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { serve("PushConfig", "{}", 500); }, "PushConfig: HTTP status 500"},
        {[&] { server.redirect(kFolder + "PushConfig", elsewhere.url(kFolder + "PushConfig")); },
         "PushConfig: Refused a redirect to another protocol, host or port"},
        {[&] { serve("PushConfig", std::string(pushCache::kMaxConfigBytes + 1, ' ')); },
         fmt::format("PushConfig: The answer is longer than {} bytes", pushCache::kMaxConfigBytes)},
        {[&] { server.hang(kFolder + "PushConfig"); }, "PushConfig: Request timeout"},
        {[&] {
             // The configuration has to load here for the picture to be requested at all. The
             // cases before it must not load the app, as a cached picture of the right size would
             // spare the request and its failure.
             offer(config(1));
             serve(kApp, "", 404);
         },
         kApp + ": HTTP status 404"},
        {[&] { serve("PushConfig", "<html>Log in</html>"); },
         "The fetched text is no configuration"},
    };
    for (const auto& [cause, reason] : cases) {
        SCOPED_TRACE(reason);
        cause();
        launch();
        player.wait(1);
        Names lines = splitText(readFile(platform().dataDir() + "/vialmix.log").value_or(""), '\n');
        std::erase_if(lines, [](const std::string& line) {
            return line.find("PushManager") == std::string::npos;
        });
        // Other lines may stand beside the expected one. Since the reasons differ from case to
        // case, a line from an earlier case cannot pass for a later one.
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace vialmix
