#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/PerLaunch.h"

namespace vialmix {

class Image;
class Text;
class WheelPanels;

/// The lucky wheel. The prize is drawn as a spin starts and the disc is steered to it; when it
/// stops, the wheel gives way to the prize view. Angles are degrees, times are seconds.
class NewLuckyRoll : public Behaviour {
public:
    enum class RollState { None, SpeedUp, SpeedDown, End };

    static inline Handle<NewLuckyRoll> instance;
    /// The id of the `Prize` at stake; 0 from the opening until a spin starts.
    static inline PerLaunch<int> rollID;

    /// The disc.
    Node* RollPanel = nullptr;
    RollState curState = RollState::None;
    int allGiftCount = 8;
    /// Degrees a second.
    float MaxSpeed = 600;
    /// From rest to full speed, and from rest to the slow-down.
    float accelerateTime = 1;
    float speedUpTime = 3;
    /// The share of the remaining angle that the slow-down covers in a second.
    float k = 1.5f;

    Node* adBtn = nullptr;
    Node* freeBtn = nullptr;
    WheelPanels* panels = nullptr;
    /// The progress towards the sure gift.
    Image* jdt = nullptr;
    Text* jdTxt = nullptr;

    void FreeSpinBtn();
    void AdSpinBtn();
    void AdSpin() { StartTurnWheel(); }
    /// Does nothing during a spin.
    void StartTurnWheel();
    /// Does nothing during a spin or an animation, when only the back key could ask for it.
    void CloseWithAct() const;
    void CloseResultUI() { RestRollPanel(); }

private:
    void onEnable() override;
    void onUpdate(float dt) override;

    void RestRollPanel();
    void SetJDT() const;
    static int GetRandomID();
    void slowDown(float dt);
    void finishSpin();

    /// Since the spin started.
    float allTime = 0;
    float endAngle = 0;
    /// The disc's angle during the slow-down.
    float tempAngle = 0;
};

} // namespace vialmix
