#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/PerLaunch.h"

namespace vialmix {

/// Teaches the first four levels: keeps most buttons hidden until level 4, shows a panel at levels
/// 1, 2 and 4, and at level 2 marks where the lifted colour may go. It reads the board through
/// `Game`, so it serves all three games.
class GuideCtr : public Behaviour {
public:
    /// A part of the HUD that the first levels hide, and whether this scene shows it afterwards.
    struct HiddenObject {
        Node* node;
        bool (*mayShow)() = nullptr;
    };
    struct Marks {
        Node* tick = nullptr;
        Node* cross = nullptr;
    };

    static inline Handle<GuideCtr> instance;
    /// From the showing of guide 2 to the next win.
    static inline PerLaunch<bool> guide_2_on{false};

    Node* guide_1 = nullptr;
    Node* guide_2 = nullptr;
    Node* guide_4 = nullptr;
    std::vector<HiddenObject> guideHideObjs;
    /// Of the three containers of level 2.
    std::array<Marks, 3> marks;

    void CheckGuide();
    void ShowGuide1();
    void ShowGuide2();
    /// Once for each scene.
    void ShowGuide4();
    void Show();
    void Hide();

    /// Marks the other two containers; does nothing unless guide 2 is on.
    void CheckGuide2Func(int selectIndex);
    void HideAllTF();
    /// At a win: takes guide 2 down, if it is on.
    void closeGuide2();

protected:
    void onEnable() override;
    virtual bool canBeMarked(int /*container*/) const { return true; }

private:
    /// A panel that the player left standing goes with its level.
    void closePastGuides();

    bool guide_4_hasshow = false;
};

} // namespace vialmix
