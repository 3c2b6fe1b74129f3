#include "tools/levels/LevelPlan.h"

#include <algorithm>

namespace vialmix {
namespace {

using enum Pressure;

constexpr std::array kFolders{kFirstPipeLevels, kNormalLevels,    kQuestionMarkLevels,
                              kBonusLevels,     kThreeBallLevels, kFiveBallLevels,
                              kDailyLevels,     kBattleLevels,    kBattleSources};

/// The level at which the boards first have 3, 4 ... 12 colours.
constexpr std::array kNewColourLevels{5, 8, 14, 28, 44, 68, 98, 130, 160, 198};
constexpr int kFewestColours = 3;
constexpr int kFewestLateColours = 7;
constexpr int kFirstLateLevel = 200;
/// Until here, a player is still learning and no board is picked for its traps.
constexpr int kLastLearningLevel = 19;
constexpr int kFirstQuestionMarkLevel = 25;

/// One level's place in the rhythm of ten.
struct Beat {
    /// Colours fewer than the most so far, while that is growing and from then on.
    int earlyRelief;
    int lateRelief;
    Pressure pressure;
};

/// By the level's last digit: two climbs, with a breather after each. The first breather is on 5,
/// where the colours are hidden; the summit is on 0, where the gift for ten wins is.
constexpr std::array<Beat, 10> kRhythm{{{0, 0, Hard},
                                        {2, 5, Gentle},
                                        {1, 3, Easy},
                                        {1, 2, Fair},
                                        {0, 1, Fair},
                                        {2, 5, Gentle},
                                        {1, 4, Fair},
                                        {1, 2, Tricky},
                                        {0, 1, Easy},
                                        {0, 0, Fair}}};

LevelRecipe tutorialRecipe(int level) {
    constexpr int kRed = 1, kOrange = 2, kYellow = 3, kGreen = 5, kBlue = 7, kViolet = 9;
    const std::array<Board, kFirstPipeLevels.lastLevel> boards{{
        {{{kBlue}, {kBlue, kBlue, kBlue}}},
        {{{kOrange, kOrange, kBlue}, {kBlue, kBlue}, {kBlue, kOrange, kOrange}}},
        {{{kViolet, kYellow, kViolet, kYellow}, {kYellow, kViolet, kYellow, kViolet}, {}}},
        {{{kRed, kRed, kGreen, kBlue},
          {kGreen, kGreen, kBlue, kRed},
          {kBlue, kBlue, kRed, kGreen},
          {},
          {}}},
    }};
    const Board& board = boards[level - 1];
    return {.colours = board.colourCount(), .board = board};
}

LevelRecipe normalRecipe(int level) {
    if (level <= kFirstPipeLevels.lastLevel) {
        return tutorialRecipe(level);
    }
    const Beat& beat = kRhythm[level % kRhythm.size()];
    if (level >= kFirstLateLevel) {
        // Every third round of ten has smaller boards, so that the rounds do not all feel alike.
        const int lull = level / kRhythm.size() % 3 == 0 ? 1 : 0;
        return {std::max(kMaxColours - beat.lateRelief - lull, kFewestLateColours), beat.pressure};
    }
    const auto reached = std::ranges::upper_bound(kNewColourLevels, level);
    const int most = kFewestColours + static_cast<int>(reached - kNewColourLevels.begin()) - 1;
    const int relief = std::min(beat.earlyRelief, most / 3);
    return {std::max(most - relief, kFewestColours),
            level <= kLastLearningLevel ? std::min(beat.pressure, Fair) : beat.pressure};
}

/// The first 26 races take 18, 19 and 20 moves, in the order that the battle-level tool gives.
LevelRecipe battleRecipe(int level) {
    constexpr int kShortest = 18;
    constexpr int kRacesOfOneLength = 9;
    constexpr int kLastShortRace = 26;
    if (level <= kLastShortRace) {
        const int moves = kShortest + (level - 1) / kRacesOfOneLength;
        return {.colours = 6, .pressure = Easy, .fewestMoves = moves, .mostMoves = moves};
    }
    return {.colours = level % 3 == 0 ? 8 : 7, .pressure = Easy, .fewestMoves = 21};
}

std::vector<int> numbersUpTo(int last, int first = 1, int step = 1) {
    std::vector<int> numbers;
    for (int number = first; number <= last; number += step) {
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

std::span<const LevelFolder> plannedFolders() {
    return kFolders;
}

std::vector<int> plannedLevels(const LevelFolder& folder) {
    std::vector<int> levels = numbersUpTo(folder.lastLevel);
    if (folder == kQuestionMarkLevels) {
        std::erase_if(levels, [](int level) { return !hasQuestionMarkVariant(level); });
    }
    return levels;
}

LevelRecipe recipeFor(const LevelFile& file) {
    const auto& [folder, level] = file;
    if (folder == kBattleLevels || folder == kBattleSources) {
        return battleRecipe(level);
    }
    if (folder == kDailyLevels) {
        // One spare move is pressure enough.
        constexpr std::array kColoursOfTheWeek{5, 6, 5, 7, 6, 7, 8};
        return {kColoursOfTheWeek[(level - 1) % kColoursOfTheWeek.size()], Gentle};
    }
    if (folder == kBonusLevels) {
        return {4 + (level - 1) / 20, Gentle};
    }
    if (folder.capacity != kTubeCapacity) {
        return {2 + level / 2};
    }
    return normalRecipe(level);
}

std::vector<NumberList> plannedNumberLists() {
    const int round = kRhythm.size();
    return {{"WhData", numbersUpTo(kNormalLevels.lastLevel, kFirstQuestionMarkLevel, round)},
            {"WhData_ct", plannedLevels(kQuestionMarkLevels)},
            {"fiveData_A", numbersUpTo(kFiveBallLevels.lastLevel, 1, 2)},
            {"fiveData_B", numbersUpTo(kFiveBallLevels.lastLevel, 2, 2)},
            {"threeData", plannedLevels(kThreeBallLevels)}};
}

} // namespace vialmix
