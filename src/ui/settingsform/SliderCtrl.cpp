/*
 * Keeps an on/off switch, its look and one stored setting in step. On waking, a subclass lets the
 * base connect the button and then shows the stored value. On a tap it writes the opposite value
 * to the settings before the base flips the switch.
 */
#include "ui/settingsform/SliderCtrl.h"

#include "core/localisation/Phrase.h"
#include "core/state/DataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

namespace {

constexpr float kSlideDuration = 0.1f;
// From the middle of the track, while the switch is on.
constexpr float kKnobX = 63;
constexpr float kLabelX = -40;

} // namespace

void SliderCtrl::onWake() {
    button = node().get<Button>();
    button->clicked.connect(this, &SliderCtrl::SwitchSlider);
}

void SliderCtrl::SetSlider(bool on) {
    bindText(*Text, on ? formText("switch_on") : formText("switch_off"));
    // Stops a slide still under way, so that two sequences don't pull at the same parts.
    sq.kill();
    isOn_ = on;
    // On puts the knob at 63 and the label at -40; off mirrors them to -63 and 40.
    const float side = on ? 1 : -1;
    sq = sequence()
             .then(fadeTo(Green, on ? 1 : 0, kSlideDuration))
             .with(moveXTo(Switch, side * kKnobX, kSlideDuration))
             .with(moveXTo(Text->node(), side * kLabelX, kSlideDuration));
}

void SoundSliderCtrl::onWake() {
    SliderCtrl::onWake();
    SetSlider(dataManager().SettingsData.Sound);
}

void SoundSliderCtrl::SwitchSlider() {
    // Must come before the flip: afterwards `!IsOn()` would give the old value again.
    dataManager().SettingsData.Sound = !IsOn();
    SliderCtrl::SwitchSlider();
}

void VibrationSliderCtrl::onWake() {
    SliderCtrl::onWake();
    SetSlider(dataManager().SettingsData.Vibration);
}

void VibrationSliderCtrl::SwitchSlider() {
    dataManager().SettingsData.Vibration = !IsOn();
    SliderCtrl::SwitchSlider();
}

} // namespace vialmix
