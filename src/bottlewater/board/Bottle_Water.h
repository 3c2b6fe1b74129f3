#pragma once

#include "bottlewater/board/WaterLayers.h"
#include "core/state/MyStack.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Particles;
class SurfaceWave;
class WaterLine;

/// One layer of water.
struct Ball_Water {
    /// The colour, from 0.
    int type = 0;
};

/// One bottle of the pouring board: its water, its lifting and its completion.
class Bottle_Water final : public Behaviour {
public:
    // Every shown bottle answers these.
    static inline Signal<> DownBall;
    static inline Signal<> SetAllBall;
    static inline Signal<> HideFullActEvent;
    static inline Signal<> HideGz;

    explicit Bottle_Water(int place) : index(place) {}

    const int index;
    MyStack<Ball_Water> balls;
    /// A pour has completed it. One that starts a level with four equal layers is not.
    bool full = false;
    bool isThisUp = false;
    /// The running pours that it takes part in.
    int pours = 0;

    /// What lifts, and travels in a pour.
    Node* bottleTransform = nullptr;
    /// The glass and its water. It hangs under a pivot while it pours.
    Node* bottleTransform_father = nullptr;
    /// Its pivots, at the lip, when it stands to the left and to the right of its target.
    Node* bottleTransform_left = nullptr;
    Node* bottleTransform_right = nullptr;
    /// Where a bottle stops that comes from the left, and from the right, to pour into this one.
    Node* bottleTransform_left_end = nullptr;
    Node* bottleTransform_right_end = nullptr;

    WaterLayers layers;
    /// The stream from this bottle, and the upright anchor at the lip that it leaves.
    WaterLine* waters_bl = nullptr;
    Node* waters_bl_p = nullptr;
    /// The ripple and the spray on its water while it is poured into.
    SurfaceWave* sl = nullptr;
    Particles* splash = nullptr;

    Image* shadow = nullptr;
    /// Keeps taps from a bottle that is complete or in a pour.
    Node* mask = nullptr;
    Node* highLightObj = nullptr;
    Particles* fullAct_new = nullptr;
    /// Holds the glow and the lid of a complete bottle.
    Node* gzObj = nullptr;

    /// Water has landed in it.
    Signal<> landed;
    Signal<> completed;

    bool canSelect() const { return pours == 0; }
    bool isPouring() const;
    /// Its colours, from 0.
    Tube tube() const;

    void Select();
    void downball();
    /// Stops the lift where it is, and hangs the glass under `pivot`, in front of everything.
    void leaveToPour(Node& pivot);
    /// Stands upright on its place, at once.
    void standAtRest();

    void ResetWater() const { layers.draw({}, 0, 0); }
    void SetWater() const;
    void IsCloseMask() const { mask->setActive(full); }
    void MoveInBallOver();
    void MoveOutBall();

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;
    void slideTo(Vec2 position);
    void SetAllBallFuc();
    void FullAct();
    void GzAct();
    void HideFullAct();
    void HideGzFct() const;

    /// The running lift or lowering.
    Tween udT;
};

} // namespace vialmix
