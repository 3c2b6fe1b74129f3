#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Button;
class Image;
class Text;

/// An on/off switch with a sliding knob. The button on its node flips it.
class SliderCtrl : public Behaviour {
public:
    /// The fill of the track while the switch is on.
    Image* Green = nullptr;
    /// The knob.
    Node* Switch = nullptr;
    vialmix::Text* Text = nullptr;

    bool IsOn() const { return isOn_; }
    void SetSlider(bool on);
    virtual void SwitchSlider() { SetSlider(!isOn_); }

protected:
    void onWake() override;

private:
    bool isOn_ = true;
    Sequence sq;
    Button* button = nullptr;
};

/// Edits `SettingsData::Sound`.
class SoundSliderCtrl : public SliderCtrl {
public:
    void SwitchSlider() override;

private:
    void onWake() override;
};

/// Edits `SettingsData::Vibration`.
class VibrationSliderCtrl : public SliderCtrl {
public:
    void SwitchSlider() override;

private:
    void onWake() override;
};

} // namespace vialmix
