/*
 * Checks the shipped levels and the tools that make and check them. The checker must find nothing
 * in the shipped set, the maker must give the same levels again from the shipped seed, and levels
 * damaged on purpose must each be reported. The damaged ones are written to a scratch folder, and
 * the shipped files are only read.
 */
#include <gmock/gmock.h>

#include "rules/LevelText.h"
#include "support/LevelStores.h"
#include "support/TempFolder.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelFlaws.h"
#include "tools/levels/LevelMaker.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelSetTest, TheShippedSetIsSound) {
    // The checker returns a line for each flaw, so a failure prints them all.
    EXPECT_THAT(checkLevelSet(levelStoreIn()), ElementsAre());
}

TEST(LevelSetTest, ColoursGrowAtThePromisedPace) {
    const LevelStore store = levelStoreIn();
    const std::pair<int, int> milestones[] = {{5, 3}, {20, 5}, {50, 7}, {100, 9}, {200, 12}};
    for (const auto& [level, colours] : milestones) {
        EXPECT_EQ(store.read({kNormalLevels, level}).board().colourCount(), colours) << level;
    }
}

TEST(LevelSetTest, TheSeedDecidesTheLevels) {
    const LevelStore store = levelStoreIn();
    for (const auto& [number, level] : makeFolder(kQuestionMarkLevels, kShippedSeed)) {
        EXPECT_EQ(levelJsonText(level), levelJsonText(store.read({kQuestionMarkLevels, number})));
    }
    // Another seed must give another level, or else the seed would have no effect.
    EXPECT_NE(makeFolder(kQuestionMarkLevels, kShippedSeed + 1).at(195).ids,
              store.read({kQuestionMarkLevels, 195}).ids);
}

TEST(LevelSetTest, EachDamagedFileGetsOneLine) {
    const TempFolder folder;
    const LevelStore store = levelStoreIn(folder.path());
    std::map<int, LevelData> levels = makeFolder(kQuestionMarkLevels, kShippedSeed);
    ++levels[5].minSteps;
    levels[25] = levels[15];
    // Other colour numbers alone do not make a new level, so 25 must still be reported as a repeat
    // of 15.
    renumberColours(levels[25].ids);
    levels[35].hintPath.resize(4);
    levels[45].hintPath[1] = levels[45].hintPath[0];
    levels[55].ids[3] = 0;
    // Adds a tube's worth of zeros, which makes a second empty tube.
    levels[65].ids.resize(levels[65].ids.size() + kTubeCapacity);
    levels.erase(75);
    for (const auto& [number, level] : levels) {
        store.write({kQuestionMarkLevels, number}, level);
    }
    // The lines come in the order of the level numbers, from 5 to 75, one for each change above.
    EXPECT_THAT(
        checkFolder(store, kQuestionMarkLevels),
        ElementsAre(HasSubstr("shortest way"), "LevelData_whct2/Level_25.txt: it repeats level 15",
                    HasSubstr("no stored solution wins"), HasSubstr("is refused"),
                    HasSubstr("has 3 units"), HasSubstr("2 of them empty"),
                    HasSubstr("Level_75.txt: the file is")));
}

TEST(LevelSetTest, ALevelMustSuitItsMode) {
    const LevelStore store = levelStoreIn();
    LevelData bonus = store.read({kBonusLevels, 1});
    bonus.bonusTime = 10;
    EXPECT_THAT(findFlaw({kBonusLevels, 1}, bonus), Optional(HasSubstr("too few")));
    // Gives battle 26 the place of battle 1, where its 20 moves do not fit.
    EXPECT_THAT(findFlaw({kBattleLevels, 1}, store.read({kBattleLevels, 26})),
                Optional(HasSubstr("20 moves is the wrong length")));
    LevelData threes = store.read({kThreeBallLevels, 1});
    // Sorting puts equal colours side by side and the empty places last, so each tube is already
    // complete.
    std::ranges::sort(threes.ids, std::greater());
    EXPECT_THAT(findFlaw({kThreeBallLevels, 1}, threes), Optional(HasSubstr("starts complete")));
}

} // namespace
} // namespace vialmix
