#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;

/// Brings the four parts of the wheel's view in one after the other, and takes them away again.
class WheelPanels : public Behaviour {
public:
    Node* act_top = nullptr;
    Node* act_mid = nullptr;
    Node* act_down = nullptr;
    Node* act_btn = nullptr;
    Image* bg = nullptr;
    /// Takes all taps during these animations and during a spin.
    Node* mask = nullptr;

    void open();
    /// Ends with the view hidden.
    void close();

private:
    Routine Act_Open();
    Routine Act_Close();
    void clearAway();
};

} // namespace vialmix
