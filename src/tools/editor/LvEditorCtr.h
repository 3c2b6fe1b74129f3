#pragma once

#include "engine/scene/Node.h"
#include "tools/editor/EditorFiles.h"

namespace vialmix {

class BallPainter;
class BottleSet;
class EditorNotice;
class InputField;
class LveditorBottle;
class Text;

/// The ball level editor: which level is on screen, its bottles, and loading and saving it.
class LvEditorCtr : public Behaviour {
public:
    static inline Handle<LvEditorCtr> instance;

    LvEditorCtr(EditorFiles files, bool editsBonusLevels)
        : isBonus(editsBonusLevels), files_(std::move(files)) {}

    const bool isBonus;

    // Set by `addLevelEditor`.
    BallPainter* painter = nullptr;
    EditorNotice* notice = nullptr;
    BottleSet* bottles_three = nullptr;
    BottleSet* bottles_four = nullptr;
    BottleSet* bottles_five = nullptr;
    Text* lvTxt = nullptr;
    InputField* lvInput = nullptr;
    InputField* bottleInput = nullptr;
    InputField* bonusTimeInput = nullptr;
    Node* ball3btn = nullptr;
    Node* ball4btn = nullptr;
    Node* ball5btn = nullptr;
    /// The markers of an unsaved and of a saved level.
    Node* wbc = nullptr;
    Node* ybc = nullptr;
    Node* SaveView = nullptr;
    /// Say that the level is unsaved, on the way to the previous, the next and a typed level.
    Node* SaveView_cut = nullptr;
    Node* SaveView_add = nullptr;
    Node* SaveView_load = nullptr;
    Node* LvCheckFiled = nullptr;

    /// The level on screen. A step that is refused leaves it alone.
    int lv = 1;
    /// Places to a bottle: 3, 4 or 5.
    int ballCount = kTubeCapacity;
    bool isSaved = true;
    /// Flip counts, or one-colour restrictions, are being edited; never both.
    bool isFlip = false;
    bool isOne = false;

    /// Go to the typed level, or `num` levels on. The forced forms drop unsaved changes.
    void InputLoad();
    void InputLoad_force();
    void LastNextLv(int num);
    void LastNextLv_force(int num);

    /// These show the same level number of another folder, and drop unsaved changes.
    void ChangeTo3() { changeSize(3); }
    void ChangeTo4() { changeSize(4); }
    void ChangeTo5() { changeSize(5); }

    /// Replaces the board by the typed number of empty bottles.
    void SetBottle();
    void AddBottle();
    void CutBottle();

    void Flip();
    void One();

    void OpenSaveView();
    /// `isWh` makes it a question-mark level.
    void Save(bool isWh);
    /// Plays the level as it was last saved.
    void GoToGame() const;

    BottleSet& board() const;

private:
    void onEnable() override { instance = this; }
    void onStart() override { changeSize(ballCount); }
    void onUpdate(float dt) override;

    /// Shows `level`, or `unsavedNotice` if that would lose changes.
    void Load(int level, Node* unsavedNotice);
    void LoadData();
    void changeSize(int places);
    void setModes(bool flip, bool one);
    void hideDialogs();
    LevelFile file() const;

    /// None, with a notice, when an input holds no usable number.
    std::optional<EditedLevel> editedLevel() const;
    std::optional<std::vector<int>> bottleNumbers(InputField* LveditorBottle::*input,
                                                  std::string_view what, int whenEmpty) const;

    EditorFiles files_;
};

} // namespace vialmix
