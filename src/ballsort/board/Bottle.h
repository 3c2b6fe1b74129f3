#pragma once

#include <array>

#include "core/state/MyStack.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "rules/Tube.h"

namespace vialmix {

class Ball;
class Particles;
class SpecialBottle;

/// The kind of a level or a bottle. No level has bottles of the kinds `flip` and `one`.
enum class BottleType { none, flip, one, lvWithTip };

/// One tube of the ball board: its balls, the lifting of the top one, and its completion.
class Bottle : public Behaviour {
public:
    /// Every shown bottle puts its lifted ball back.
    static inline Signal<> DownBall;
    /// Every shown bottle places its balls anew, a moment later.
    static inline Signal<> SetAllBall;
    /// Ask the bottles to hide their completion effects and their lids. Both go with the
    /// completion itself, so a bottle has nothing to do for either.
    static inline Signal<> HideFullActEvent;
    static inline Signal<> HideGz;

    explicit Bottle(int place) : index(place) {}

    const int index;
    MyStack<Ball*> balls;
    BottleType bottleType = BottleType::none;
    /// It is complete, and its last ball has landed.
    bool full = false;
    /// The top ball is lifted.
    bool isThisUp = false;
    /// Moves whose balls are still on their way in.
    int incoming = 0;

    /// The rest positions from the bottom up, and the position above the mouth.
    std::array<Node*, kTubeCapacity> points_ball{};
    Node* point_up = nullptr;
    /// Keeps taps from a complete bottle.
    Node* mask = nullptr;
    Node* highLightObj = nullptr;
    Particles* fullActs = nullptr;
    SpecialBottle* special = nullptr;
    /// The decoration of a complete bottle, and the layer on which it is shown.
    Template fullAct_new;
    Node* fullActParent = nullptr;

    /// A move into it has landed.
    Signal<> landed;
    /// It was completed (1), or the completion was taken back (-1).
    Signal<const Bottle&, int> scored;
    /// The completion has played its effects.
    Signal<> completed;

    bool canSelect() const { return incoming == 0; }
    /// Its colours, from 0.
    Tube tube() const;
    /// As `tube`, but a hidden ball matches no colour.
    Tube knownTube() const;
    bool CheckFull() const { return tube().isComplete(); }

    /// Lifts the top ball; there must be one.
    void Select();
    void downball();

    void MoveInBallOver();
    void MoveOutBall();
    void IsCloseMask() const { mask->setActive(full); }
    /// Reveals the top ball.
    void SetWh() const;

    void SetBall();
    /// The placement of a level start. With `isWh`, only the top ball shows its colour.
    void FirstSetBallAct(bool isWh);

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;

    void SetAllBallFuc();
    void HideFullAct() {}
    void HideGzFct() {}
    void SetWhBegin() const;
    void FullAct() const;
    void removeDecoration();

    /// The completion has been credited.
    bool isFullBall = false;
    /// The live decoration.
    Handle<Node> g;
};

} // namespace vialmix
