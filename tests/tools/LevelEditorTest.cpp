/*
 * Works the level editor through its buttons, keys and input fields, then checks the files it
 * leaves and the board it shows. `Developer` sets this up: a custom level in a scratch resources
 * folder, a player started in the editor scene, and a store on that same folder to read the
 * results. A test changes the board, opens the save view and saves; the level's text, the
 * question-mark list and the flip and restriction files then show what was written. Refused input,
 * failed checks and failed writes must leave files or board as they were.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/Launch.h"
#include "ballsort/GameManager.h"
#include "ballsort/play/BallLevel.h"
#include "core/state/SceneNumber.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/InputField.h"
#include "platform/Files.h"
#include "rules/SafetyUtils.h"
#include "support/CustomLevel.h"
#include "support/LevelStores.h"
#include "tools/editor/BottleSet.h"
#include "tools/editor/LvEditorCtr.h"
#include "tools/editor/LveditorBottle.h"

namespace vialmix {
namespace {

using Cells = std::vector<int>;

// Two colours with four units each and an empty bottle. The tests count on this: taking one unit
// away breaks the rule of four.
const Board kStart{{{1, 1, 1, 2}, {2, 2, 2, 1}, {}}};
const LevelFile kEdited{kNormalLevels, kQuietLevel};

/// The editor on a scratch folder, with `kStart` on screen. Of the shipped resources it may write
/// only to that level's folder and the question-mark list, which is a link that a save replaces.
class Developer {
public:
    // The 120 is the time limit, which shows only in the text of a bonus level.
    explicit Developer(const LevelFile& file = kEdited, std::vector<std::string> settings = {})
        : level_(kStart, file, 120),
          player(level_.options(std::move(settings)), Driver::kUsualSize,
                 startingWith(kEditorScene)),
          store(levelStoreIn(player.options.resourcesDir)) {
        player.wait(0.1);
        // Loads the level by the editor's own controls, so each test begins with the file on
        // screen.
        enter("lvInput", std::to_string(file.number));
        tap({"InputLoad"});
    }

    void tap(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            player.tapWhenReady(button, 1);
            player.wait(0.4);
        }
    }

    void key(const char* name) { player.driver().key(name); }

    // Touches the field to focus it, erases the old text key by key, types the new one and ends
    // the editing.
    void enter(InputField& input, const std::string& text) {
        player.driver().touch(Viewport(Driver::kUsualSize).toPixel(input.node().worldPosition()));
        // Checks the focus too, as backspaces would never empty a field that did not get it.
        while (input.hasFocus() && !input.text().empty()) {
            key("backspace");
        }
        player.driver().type(text);
        input.blur();
    }

    void enter(const char* input, const std::string& text) {
        enter(*engine().scene().find(input)->get<InputField>(), text);
    }

    std::string savedText(const LevelFile& file) const {
        return SafetyUtils::Decrypt(store.content(file.path()), store.password);
    }

    // Counts instead of searching, so that a level listed twice shows as 2.
    long timesListed() const { return std::ranges::count(store.readList("WhData"), kQuietLevel); }

    static LvEditorCtr& editor() { return *LvEditorCtr::instance; }
    static Cells cells() { return editor().board().cells(); }

private:
    // Declared before the player, whose options come from it; the store comes last, as it takes
    // its folder from the player's options.
    CustomLevel level_;

public:
    Player player;
    LevelStore store;
};

TEST(LevelEditor, ALevelDrawnByTapsAndKeysIsPlayedWithQuestionMarks) {
    Developer dev;
    dev.enter("bottleInput", "2");
    dev.tap({"SetBottle", "AddBottle"});

    // A multi-selection ends by itself at a bottle's worth of places, or by its key.
    dev.tap({"Dx", "Ball1_1", "Ball1_2", "Ball1_3", "Ball1_4"});
    // This key gives colour 12 to all four places of bottle 1; further down, the 0 key gives
    // colour 10 to two places of bottle 2.
    dev.key("=");
    dev.key("w");
    dev.tap({"Ball2_1", "Ball2_2"});
    dev.key("w");
    dev.key("0");
    dev.tap({"Ball2_4", "Ball2_3", "Colour10", "Ball2_4"});
    dev.enter("ballInput", "10");
    dev.tap({"SetBallCount"});
    // After this key, tapping two places exchanges their units: 12,12,12,12 and 10,10,10,10 become
    // 12,12,12,10 and 10,10,10,12.
    dev.key("q");
    dev.tap({"Ball1_4", "Ball2_4", "OpenSaveView", "SaveWh"});

    // The empty third bottle is written as four zeros.
    EXPECT_EQ(dev.savedText(kEdited), "{1ids1:[12,12,12,10,10,10,10,12,0,0,0,0]}");
    EXPECT_EQ(dev.timesListed(), 1);
    EXPECT_TRUE(dev.player.hasText("Saved"));

    dev.player.tap("GoToGame");
    dev.player.boot();
    EXPECT_EQ(dev.player.board().level, kQuietLevel);
    EXPECT_EQ(dev.player.board().tubes,
              (std::vector<Cells>{{12, 12, 12, 10}, {10, 10, 10, 12}, {}}));
    EXPECT_TRUE(GameManager::instance->level.isWh);
    dev.player.solveLevel();
    dev.player.waitUntil([] { return Game::current()->wins() == 1; }, "the win");
}

TEST(LevelEditor, TheQuestionMarkListFollowsEachSave) {
    Developer dev;
    const std::size_t others = dev.store.readList("WhData").size();
    // Saving twice with question marks lists the level once, and a plain save takes it off again.
    // The list's size shows that the other entries stay.
    for (const auto& [button, times] : {std::pair{"SaveWh", 1}, {"SaveWh", 1}, {"Save", 0}}) {
        dev.tap({"AddBottle", "OpenSaveView", button});
        EXPECT_EQ(dev.timesListed(), times);
        EXPECT_EQ(dev.store.readList("WhData").size(), others + times);
    }
}

TEST(LevelEditor, AFailedCheckOrWriteLeavesTheLevelUnsaved) {
    Developer dev;
    const std::string before = dev.savedText(kEdited);
    // Empties the place that held a 2, which leaves colour 2 with three units, so the check
    // refuses the level.
    dev.tap({"Ball1_4", "Colour0", "OpenSaveView", "SaveWh"});
    EXPECT_TRUE(dev.player.isOpen("LvCheckFiled"));

    // A folder in the draft's place makes the write fail, whoever runs the test.
    std::filesystem::create_directory(draftPath(dev.store.resources.path(kEdited.path())));
    // A 2 in the empty bottle brings the colour back to four units. The check now passes, and only
    // the write can fail.
    dev.tap({"okBtn", "Ball3_1", "Colour2", "OpenSaveView", "SaveWh"});
    EXPECT_TRUE(dev.player.hasText("Level_52.txt: cannot be written"));

    EXPECT_FALSE(dev.editor().isSaved);
    EXPECT_EQ(dev.savedText(kEdited), before);
    // The level must not be listed when its file could not be written.
    EXPECT_EQ(dev.timesListed(), 0);
}

TEST(LevelEditor, ASaveAfterARefusedStepGoesToTheLevelOnScreen) {
    Developer dev;
    dev.tap({"AddBottle"});
    // The field now says 7 while level 52 is still on screen with an unsaved bottle; the save must
    // go by the screen.
    dev.enter("lvInput", "7");
    for (const auto& [button, notice] : {std::pair{"LastLv", "SaveView_cut"},
                                         {"InputLoad", "SaveView_load"},
                                         {"NextLv", "SaveView_add"}}) {
        // Closes the notice of the step before, which would otherwise cover the next button.
        dev.key("back");
        dev.tap({button});
        EXPECT_TRUE(dev.player.isOpen(notice));
    }
    dev.tap({"OpenSaveView", "Save"});
    // No file for 7, 51 or 53 may appear; the fourth bottle is the one added above.
    EXPECT_EQ(dev.store.resources.list("LevelData"), std::vector<std::string>{"Level_52"});
    EXPECT_EQ(dev.store.read(kEdited).board().tubes.size(), 4u);

    // The cut is a new unsaved change, and the force button leaves it behind. Level 53 has no file
    // here, so its board is empty.
    dev.tap({"CutBottle", "NextLv", "LastNextLv_force"});
    EXPECT_TRUE(dev.player.hasText("LEVEL 53"));
    EXPECT_EQ(dev.cells(), Cells{});
}

TEST(LevelEditor, LoadsTheShippedLevelsOfEverySize) {
    // Edits a bonus level so that the folders read below are still the shipped ones.
    Developer dev({kBonusLevels, 3});
    EXPECT_EQ(dev.cells(), dev.store.read({kNormalLevels, 3}).ids);
    // The cut is not saved, yet the other size loads over it, keeping the number 3.
    dev.tap({"CutBottle", "ball5btn"});
    EXPECT_EQ(dev.cells(), dev.store.read({kFiveBallLevels, 3}).ids);
    EXPECT_FALSE(dev.player.canTap("ball5btn"));
    dev.tap({"ball3btn", "NextLv"});
    EXPECT_EQ(dev.cells(), dev.store.read({kThreeBallLevels, 4}).ids);
}

TEST(LevelEditor, RefusesWhatIsNoNumberInRange) {
    Developer dev;
    struct Case {
        const char *input, *text, *button, *notice;
    };
    // 17 and 13 are one above the most bottles and the highest colour; "x" is no number at all.
    for (const Case& refused : {Case{"lvInput", "32768", "InputLoad", "The level"},
                                {"bottleInput", "17", "SetBottle", "The bottle count"},
                                {"lvInput", "x", "InputLoad", "The level"},
                                {"ballInput", "13", "SetBallCount", "The colour"}}) {
        dev.tap({"Ball1_1"});
        // The tap on a ball opened the picker, which SetBallCount needs but which hides the other
        // buttons.
        if (!dev.player.canTap(refused.button)) {
            dev.tap({"ClosePicker"});
        }
        dev.enter(refused.input, refused.text);
        dev.tap({refused.button});
        EXPECT_TRUE(dev.player.hasText(refused.notice)) << refused.text;
        EXPECT_EQ(dev.cells(), kStart.cells());
    }
}

TEST(LevelEditor, ClosingThePickerDropsAMultiSelection) {
    Developer dev;
    dev.tap({"Dx", "Ball3_1", "Ball3_2", "XuanWan", "Ball3_3", "Colour5"});
    // Had the first two places stayed selected, this would be 5, 5, 5, 0.
    EXPECT_EQ(dev.editor().board().inUse().back()->cells(), (Cells{0, 0, 5, 0}));
}

TEST(LevelEditor, ACutBottleComesBackWithItsBallsAndTheBoardHoldsSixteen) {
    Developer dev;
    // The fourth cut finds no bottle left and must do no harm; three additions then restore the
    // three bottles in order.
    dev.tap({"CutBottle", "CutBottle", "CutBottle", "CutBottle", "AddBottle", "AddBottle",
             "AddBottle"});
    EXPECT_EQ(dev.cells(), kStart.cells());
    // Sixteen more on top of three would make 19, so the limit is certain to be met.
    for (int more = 0; more < kMaxTubes; ++more) {
        dev.tap({"AddBottle"});
    }
    EXPECT_EQ(dev.editor().board().bottleCount(), kMaxTubes);
}

TEST(LevelEditor, WritesFlipCountsOrRestrictions) {
    Developer dev;
    LveditorBottle& second = *dev.editor().board().inUse().at(1);
    dev.tap({"Flip"});
    dev.enter(*second.flip, "3");
    dev.tap({"OpenSaveView", "Save", "One"});
    // Switching to restrictions hides the flip counts, so a bottle shows one of the two fields.
    EXPECT_FALSE(second.flip->node().shown());
    dev.enter(*second.one, "7");
    dev.tap({"OpenSaveView", "Save"});
    // There is one number for each bottle; those left alone get 0 as a flip count and -1 as a
    // restriction.
    EXPECT_EQ(dev.store.content("FlipData/Level_52"), "0,3,0\n");
    EXPECT_EQ(dev.store.content("OneData/Level_52"), "-1,7,-1\n");
}

TEST(LevelEditor, ABonusLevelKeepsALongTimeAndIsNotChecked) {
    const LevelFile file{kBonusLevels, 9};
    Developer dev(file, {"bonus_levels=true"});
    // This leaves colour 2 with three units, which an ordinary level may not be saved with.
    dev.tap({"Ball1_4", "Colour0", "OpenSaveView", "Save"});
    EXPECT_EQ(dev.savedText(file), "{1ids1:[1,1,1,0,2,2,2,1,0,0,0,0,120]}");

    // Text that is no number refuses the save, so the file keeps its 120.
    dev.enter("bonusTimeInput", "soon");
    dev.tap({"OpenSaveView", "Save"});
    EXPECT_TRUE(dev.player.hasText("The time limit"));
    EXPECT_EQ(dev.store.read(file).bonusTime, 120);
}

} // namespace
} // namespace vialmix
