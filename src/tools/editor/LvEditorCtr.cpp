/*
 * Keeps the state of the level editor and moves levels between the files and the board on screen.
 * Going to another level passes through `Load`, which either opens an unsaved-changes dialog or
 * hands over to `LoadData`; a change of bottle size goes to `LoadData` directly. `Save` gathers
 * the board and the typed numbers into an `EditedLevel` and marks the level saved once everything
 * is written. `isSaved` is shared: places and inputs clear it from outside, and the markers follow
 * it.
 */
#include "tools/editor/LvEditorCtr.h"

#include <limits>

#include <fmt/core.h>

#include "core/state/GameState.h"
#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"
#include "rules/LevelError.h"
#include "tools/editor/BallPainter.h"
#include "tools/editor/BottleSet.h"
#include "tools/editor/EditorNotice.h"
#include "tools/editor/LveditorBottle.h"
#include "ui/boot/Loading.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {
namespace {

// 32767, the upper limit for level numbers and for the numbers typed for a level.
constexpr int kLargestNumber = std::numeric_limits<std::int16_t>::max();

} // namespace

void LvEditorCtr::InputLoad() {
    if (const auto level = notice->numberIn(*lvInput, "The level", 1, kLargestNumber)) {
        Load(*level, SaveView_load);
    }
}

void LvEditorCtr::InputLoad_force() {
    if (const auto level = notice->numberIn(*lvInput, "The level", 1, kLargestNumber)) {
        Load(*level, nullptr);
    }
}

void LvEditorCtr::LastNextLv(int num) {
    Load(lv + num, num < 0 ? SaveView_cut : SaveView_add);
}

void LvEditorCtr::LastNextLv_force(int num) {
    Load(lv + num, nullptr);
}

void LvEditorCtr::Load(int level, Node* unsavedNotice) {
    hideDialogs();
    // Checked before `lv` changes: a step back from level 1 asks for 0, is refused, and level 1
    // stays.
    if (level < 1 || level > kLargestNumber) {
        notice->show(fmt::format("There is no level {}.", level));
    } else if (unsavedNotice && !isSaved) {
        // `lv` is still the old level here, so a forced step from the dialog counts from the right
        // number.
        AllViewTool::open(unsavedNotice);
    } else {
        lv = level;
        LoadData();
    }
}

void LvEditorCtr::LoadData() {
    // Modes and the painter's state belong to the level being left, so they are cleared before new
    // cells appear.
    setModes(false, false);
    painter->reset();
    lvTxt->setText(fmt::format("LEVEL {}", lv));

    // Stays empty if reading throws; the board and the time input are then cleared like those of a
    // level that does not exist.
    LevelData level;
    try {
        level = files_.read(file());
    } catch (const LevelError& error) {
        notice->show(error.what());
    }
    board().show(level.ids);
    bonusTimeInput->setText(level.ids.empty() ? "" : std::to_string(level.bonusTime));
    // Must come last, because every `SetCount` on a place marks the level unsaved.
    isSaved = true;
}

void LvEditorCtr::changeSize(int places) {
    // `board()` and `file()` depend on this, so it is set before the sets are switched and the
    // level is read.
    ballCount = places;
    ball3btn->setActive(ballCount != 3);
    ball4btn->setActive(ballCount != 4);
    ball5btn->setActive(ballCount != 5);
    for (BottleSet* set : {bottles_three, bottles_four, bottles_five}) {
        set->node().setActive(set == &board());
    }
    LoadData();
}

void LvEditorCtr::SetBottle() {
    if (const auto count = notice->numberIn(*bottleInput, "The bottle count", 1, kMaxTubes)) {
        painter->reset();
        // The vector starts as zeros, which are empty places: 6 bottles of 4 give 24 of them.
        board().show(std::vector<int>(*count * ballCount));
        isSaved = false;
    }
}

void LvEditorCtr::AddBottle() {
    if (board().bottleCount() == kMaxTubes) {
        return notice->show(fmt::format("A board holds at most {} bottles.", kMaxTubes));
    }
    board().add();
    isSaved = false;
}

void LvEditorCtr::CutBottle() {
    if (board().bottleCount() > 0) {
        painter->reset();
        board().cut();
        isSaved = false;
    }
}

void LvEditorCtr::Flip() {
    // The numbers count as part of the level, and `Save` would otherwise refuse an unchanged
    // board.
    isSaved = false;
    setModes(!isFlip, false);
}

void LvEditorCtr::One() {
    isSaved = false;
    setModes(false, !isOne);
}

void LvEditorCtr::setModes(bool flip, bool one) {
    // Both flags are set before either signal, since the bottles read them while handling it. Both
    // inputs are emptied even if only one mode changed.
    isFlip = flip;
    isOne = one;
    LveditorBottle::UpdateFlip.emit();
    LveditorBottle::UpdateOne.emit();
}

void LvEditorCtr::OpenSaveView() {
    hideDialogs();
    AllViewTool::open(SaveView);
}

void LvEditorCtr::Save(bool isWh) {
    // Bonus levels skip this check and the colour check below, and never enter the question-mark
    // list.
    if (!isBonus && isSaved) {
        return notice->show("Nothing has changed since the level was loaded or saved.");
    }
    hideDialogs();
    if (board().bottleCount() == 0) {
        return notice->show("A level needs at least one bottle.");
    }
    if (!isBonus && !CheckLv(board().cells(), ballCount)) {
        return AllViewTool::open(LvCheckFiled);
    }
    const std::optional<EditedLevel> edited = editedLevel();
    if (!edited) {
        // The notice about the bad number is already on screen.
        return;
    }
    try {
        // The level stays unsaved unless both writes succeed, so a failure in either one can be
        // followed by another try.
        files_.SaveLvData(*edited);
        if (!isBonus) {
            files_.SaveWhData(lv, isWh);
        }
        isSaved = true;
    } catch (const LevelError& error) {
        notice->show(error.what());
    }
}

std::optional<EditedLevel> LvEditorCtr::editedLevel() const {
    EditedLevel edited{.file = file(), .level = {.ids = board().cells()}};
    if (isBonus) {
        const auto time = notice->numberIn(*bonusTimeInput, "The time limit", 0, kLargestNumber);
        if (!time) {
            return std::nullopt;
        }
        edited.level.bonusTime = *time;
    }
    if (isFlip) {
        edited.flips =
            bottleNumbers(&LveditorBottle::flip, "A flip count", LveditorBottle::kNoFlips);
    } else if (isOne) {
        edited.ones =
            bottleNumbers(&LveditorBottle::one, "A restriction", LveditorBottle::kAnyColour);
    }
    // A missing list means a refused number only in the mode that is on; otherwise it is simply
    // not part of the level.
    if ((isFlip && !edited.flips) || (isOne && !edited.ones)) {
        return std::nullopt;
    }
    return edited;
}

// `whenEmpty` is also the least number accepted. For a restriction it is -1: an empty input gives
// -1, a typed 3 gives 3, and a typed -2 is refused.
std::optional<std::vector<int>> LvEditorCtr::bottleNumbers(InputField* LveditorBottle::*input,
                                                           std::string_view what,
                                                           int whenEmpty) const {
    std::vector<int> numbers;
    for (const LveditorBottle* bottle : board().inUse()) {
        const InputField& typed = *(bottle->*input);
        const std::optional<int> number =
            typed.text().empty() ? whenEmpty
                                 : notice->numberIn(typed, what, whenEmpty, kLargestNumber);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

void LvEditorCtr::GoToGame() const {
    // The level is recorded before the scene changes, for the game to pick up.
    plainStore().setInt(kLevelPlayingKey, lv);
    GameState::SetChosenLevel(lv);
    // The pipe game has first levels of its own, and neither question marks nor bonus levels.
    Loading::leadToBallScene();
    engine().loadScene(kBootScene);
}

BottleSet& LvEditorCtr::board() const {
    return *(ballCount == 5 ? bottles_five : ballCount == 4 ? bottles_four : bottles_three);
}

LevelFile LvEditorCtr::file() const {
    // Comes first, so the bottle size plays no part in a bonus level's folder.
    if (isBonus) {
        return {kBonusLevels, lv};
    }
    return {ballCount == 5   ? kFiveBallLevels
            : ballCount == 4 ? kNormalLevels
                             : kThreeBallLevels,
            lv};
}

void LvEditorCtr::hideDialogs() {
    for (Node* dialog : {SaveView, SaveView_cut, SaveView_add, SaveView_load}) {
        dialog->setActive(false);
    }
}

void LvEditorCtr::onUpdate(float) {
    // Read every frame, because `isSaved` is a plain field that others write without telling the
    // controller.
    ybc->setActive(isSaved);
    wbc->setActive(!isSaved);
}

} // namespace vialmix
