#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/PerLaunch.h"
#include "ui/game/Game.h"

namespace vialmix {

/// Teaches the first four levels: keeps most buttons hidden until level 4, shows a panel at levels
/// 1, 2 and 4, and at level 2 marks where the lifted colour may go. It reads the board through
/// `Game`, so it serves all three games.
class GuideCtr : public Behaviour {
public:
    /// The places in `guideHideObjs` that `Show` passes over unless their condition holds: one for
    /// the ball scene only, one for the rank list, one for early battles in the pipe game.
    static constexpr std::size_t kBallSceneOnly = 2;
    static constexpr std::size_t kWithRankList = 3;
    static constexpr std::size_t kPipeBattles = 4;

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
    /// The parts of the HUD that the first levels hide. A scene leaves null the places it has
    /// nothing for.
    std::vector<Node*> guideHideObjs;
    /// The game of this scene, known before its controller wakes.
    GameKind game = GameKind::Balls;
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
    /// At a win: the level-4 panel and its hand go with the level that they teach, even when the
    /// player won without the extra container.
    void closeGuide4() const;

protected:
    void onEnable() override;
    virtual bool canBeMarked(int /*container*/) const { return true; }
    /// Whether `Show` reveals the object at `index` of `guideHideObjs` in this scene.
    virtual bool mayShow(std::size_t index) const;

private:
    /// A panel that the player left standing goes with its level.
    void closePastGuides();

    bool guide_4_hasshow = false;
};

} // namespace vialmix
