#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// The mode button: a first tap slides its caption out, a second one switches the scene.
class WaterBtnCtr : public Behaviour {
public:
    static inline Handle<WaterBtnCtr> instance;

    /// The whole button, and the part of it that slides between the two positions.
    Node* waterBtn = nullptr;
    Node* waterBtnTran = nullptr;
    Vec2 waterBtnTran_ori{0, 0};
    Vec2 waterBtnTran_end{0, 0};
    /// The icon that flies from the water-mode pop-up to the button, and its goal.
    Node* waterFly = nullptr;
    Node* waterFly_p = nullptr;
    /// A tap now switches the scene.
    bool isOpen = false;

    /// In the test group that earns the button, hides it in the ball scene until level 12. Where
    /// the two games take turns, hides it for good.
    void SetWaterBtn() const;
    /// The tap in the ball scene and in the water scene.
    void Click_Main();
    void Click_Water();
    void Fly();

private:
    void onEnable() override;
    Routine act();
};

} // namespace vialmix
