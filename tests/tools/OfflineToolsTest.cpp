/*
 * Runs the offline tools on a scratch assets folder and reads back what they write. Language files
 * and levels are put under `Resources` or `Debug/Input`, a tool is run, and its result is read
 * from `Debug/Output` or from the battle folder. Input that is missing or damaged must make the
 * tool throw an error that names the file. The last test runs the battle tool on the shipped
 * sources and compares the result with the shipped battles.
 */
#include <gmock/gmock.h>

#include "core/localisation/LanguageEnum.h"
#include "platform/Files.h"
#include "rules/SafetyUtils.h"
#include "support/LevelStores.h"
#include "support/TempFolder.h"
#include "tools/offline/BattleLevelTool.h"
#include "tools/offline/OfflineTools.h"

namespace vialmix {
namespace {

using testing::HasSubstr;

auto failsNaming(const char* file) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(file));
}

class OfflineToolsTest : public testing::Test {
protected:
    std::string output(const std::string& name) const {
        // An absent file gives a text that can be compared, so a test can also expect that nothing
        // was written.
        return readFile(assets / "Debug/Output/" + name).value_or("missing");
    }

    /// Sources that can be told apart by their number, with solutions of the given item counts.
    void writeBattleSources(std::map<int, int> items) const {
        for (int number = 1; number <= kBattleSources.lastLevel; ++number) {
            // The number is kept in `minSteps`, by which `sourceAt` knows the source again
            // wherever it ends up. A number not in the map reads as 0 items and gets 42.
            const LevelData level{.ids = {1, 0, 0, 0},
                                  .minSteps = number,
                                  .hintPath = std::vector(items[number] ? items[number] : 42, 1)};
            assets.write("Resources/" + kBattleSources.path(number) + ".txt",
                         kBattleSources.encode(level, ""));
        }
    }

    /// The source that the battle tool put at a position; 0 for none.
    int sourceAt(int position) const {
        const auto text =
            store.resources.text("BattleDataNew2/C_Level_" + std::to_string(position));
        return text ? kBattleLevels.decode(*text, "").minSteps : 0;
    }

    // The order matters: the store is made from this folder, and the tools from the store.
    TempFolder assets;
    LevelStore store = levelStoreIn(assets / "Resources");
    OfflineTools tools{store, "", ""};
};

TEST_F(OfflineToolsTest, NewKeysAreThoseThatArabicLacks) {
    assets.write("Resources/Languages/English.json",
                 R"({"LocalDic": {"z": "Zed", "a1": "A", "b2": "B"}})");
    EXPECT_THAT([&] { tools.FindLangJsonNewKey(); }, failsNaming("Languages/Arabic"));
    assets.write("Resources/Languages/Arabic.json", R"({"LocalDic": {"a1": "أ", "c3": "ج"}})");
    // English has z and b2 beyond Arabic's a1. They keep the order of the English file, and c3,
    // which only Arabic has, does not count.
    EXPECT_THAT(tools.FindLangJsonNewKey(), HasSubstr("2 new keys"));
    EXPECT_EQ(output("English.json"), R"({"LocalDic":{"z":"Zed","b2":"B"}})");
}

TEST_F(OfflineToolsTest, MergingAppendsNewKeysAndKeepsOldTexts) {
    for (int value = 0; value < kLanguageCount; ++value) {
        const std::string name(languageName(static_cast<LanguageEnum>(value)));
        assets.write("Resources/Languages/" + name + ".json", R"({"LocalDic":{"z":"old"}})");
        assets.write("Debug/Input/" + name + ".json", R"({"LocalDic":{"b":"é","z":"new"}})");
    }
    tools.CombineLangJson();
    // The old text of z wins over the new one, and b goes after it.
    EXPECT_EQ(output("Vietnamese.json"), R"({"LocalDic":{"z":"old","b":"é"}})");

    // An unclosed object, a list instead of an object, and a text that is a number.
    for (const char* damaged : {"{", "[]", R"({"LocalDic":{"b":1}})"}) {
        assets.write("Debug/Input/German.json", damaged);
        EXPECT_THAT([&] { tools.CombineLangJson(); }, failsNaming("Input/German.json"));
    }
}

TEST_F(OfflineToolsTest, RecolouringStopsAtTheFirstMissingLevel) {
    EXPECT_THAT([&] { tools.DecryptAllLevels(); }, failsNaming("Levels/Level_1.txt"));
    // With level 3 absent, the tool writes 1 and 2 and never gets to 4.
    for (int number : {1, 2, 4}) {
        store.write({kFirstPipeLevels, number},
                    {.ids = {7, 7, 3, 0, 3, 0, 0, 0}, .minSteps = 9, .hintPath = {1, 2}});
    }
    EXPECT_THAT(tools.DecryptAllLevels(), HasSubstr("Wrote 2 levels"));
    // Colours are numbered anew as they first appear: 7 becomes 1, 3 becomes 2, and 0 stays empty.
    EXPECT_EQ(output("Level_2.txt"),
              SafetyUtils::Encrypt(R"({"ids":[1,1,2,0,2,0,0,0],"minSteps":9,"hintPath":[1,2]})",
                                   store.password));
    EXPECT_EQ(output("Level_4.txt"), "missing");
}

TEST_F(OfflineToolsTest, ShortBattlesChangePlacesWithTheFirstOnes) {
    writeBattleSources({{16, 40}, {30, 38}, {40, 36}, {50, 37}, {60, 41}});
    BattleLevelTool tool(store, "");
    tool.Start();
    // By length the sources are 40, 50, 30, 16 and 60, with 36, 37, 38, 40 and 41 items. Places 1,
    // 2, 3 and 5 go to 40, 50, 30 and 60, while 1 and 5 move to 40 and 60. Places 4, 16 and 26 get
    // no file, whereas 27 and 366 keep their own source.
    const std::pair<int, int> expected[] = {{1, 40}, {40, 1}, {2, 50}, {3, 30},  {4, 0},    {16, 0},
                                            {5, 60}, {60, 5}, {26, 0}, {27, 27}, {366, 366}};
    for (const auto& [position, source] : expected) {
        EXPECT_EQ(sourceAt(position), source) << position;
    }

    assets.write("Resources/BattleLv/C_Level_9.txt", "[1,0,0,0]");
    EXPECT_THAT([&] { tool.Start(); }, failsNaming("BattleLv/C_Level_9.txt"));
}

TEST_F(OfflineToolsTest, OrderingTheShippedSourcesGivesTheShippedBattles) {
    const LevelStore shipped = levelStoreIn();
    // Reads the shipped sources but writes to the scratch folder, so the shipped files are not
    // compared with themselves.
    BattleLevelTool(shipped, assets / "Resources/BattleLv_New").Start();
    for (int number = 1; number <= kBattleLevels.lastLevel; ++number) {
        const std::string path = kBattleLevels.path(number);
        // Stops at the first difference, as one wrong place tends to shift many others.
        ASSERT_EQ(store.content(path), shipped.content(path)) << path;
    }
}

} // namespace
} // namespace vialmix
