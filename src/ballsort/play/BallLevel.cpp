#include "ballsort/play/BallLevel.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "core/state/LevelFiles.h"
#include "rules/RowSplit.h"

namespace vialmix {
namespace {

constexpr int kFirstLevelWithSolution = 4;

} // namespace

void BallLevel::LoadData(PlayMode mode, bool isRestart) {
    const int current = GameState::chosenLevel();
    // A battle does not count as a question-mark level, and the tip type is left to normal levels
    // without question marks.
    isWh = mode != PlayMode::Battle && CheckIsWh();
    bottleType = mode == PlayMode::Normal && !isWh ? BottleType::lvWithTip : BottleType::none;

    LevelData level = readLevelOrTell(chooseFile(mode, isRestart)).value_or(LevelData());
    // Recolouring has to come before bottleCells, from which `data` takes its colours.
    level.recolourFor(current);
    data = level.bottleCells();
    bonusTime = level.bonusTime;
    // Outside battles, levels 1 to 3 get an empty solution, so offersReplay is false for them.
    const bool hasSolution = mode == PlayMode::Battle || current >= kFirstLevelWithSolution;
    takeSolution(hasSolution ? level.solution() : std::vector<Move>());
}

LevelFile BallLevel::chooseFile(PlayMode mode, bool isRestart) {
    const int current = GameState::chosenLevel();
    if (mode == PlayMode::Battle) {
        return {kBattleLevels, GameState::battleLevel()};
    }
    if (mode == PlayMode::Bonus) {
        return bonusLevelFile(current);
    }
    if (ContrastTestCtr::instance->_contrastTestType_wh2 == ContrastTestType_Wh2::contrast &&
        hasQuestionMarkVariant(current)) {
        return {kQuestionMarkLevels, current};
    }
    return {kNormalLevels, standIn_.numberFor(current, isRestart)};
}

void BallLevel::takeSolution(const std::vector<Move>& solution) {
    // The split depends on the number of bottles, so `data` must already be that of the new level.
    const RowSplit split = RowSplit::forBottles(static_cast<int>(data.size()));
    // Clearing first keeps the last level's steps from surviving when the new solution is empty.
    data_battle_0.clear();
    data_battle_1.clear();
    for (const Move& step : solution) {
        data_battle_0.push_back(split.placeOf(step.from));
        data_battle_1.push_back(split.placeOf(step.to));
    }
}

} // namespace vialmix
