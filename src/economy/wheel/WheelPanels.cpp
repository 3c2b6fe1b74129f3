/*
 * Runs the entrance and exit of the wheel's view as routines over four panels and a backdrop, with
 * the mask on until the last part has moved. The entrance starts from `clearAway` and the exit
 * ends with it, so both meet in the same state: no running tweens, panels at scale 0 and a clear
 * backdrop.
 */
#include "economy/wheel/WheelPanels.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/motion/GUITanChuActTool.h"

namespace vialmix {

namespace {

constexpr float kBackdropAlpha = 0.6f;
constexpr float kFadeTime = 0.5f;
constexpr float kLongPause = 0.15f;
constexpr float kShortPause = 0.05f;
constexpr float kShrinkTime = 0.2f;

void shrink(Node* panel) {
    killTweens(*panel);
    sequence()
        .then(scaleTo(panel, 1.15f, 0.05f).ease(Ease::Linear))
        .then(scaleTo(panel, 0.0f, kShrinkTime).ease(Ease::Linear));
}

} // namespace

void WheelPanels::open() {
    startRoutine(Act_Open());
}

void WheelPanels::close() {
    // An entrance still under way would go on popping parts in and lift the mask during the exit.
    stopAllRoutines();
    startRoutine(Act_Close());
}

Routine WheelPanels::Act_Open() {
    mask->setActive(true);
    clearAway();
    fadeTo(bg, kBackdropAlpha, kFadeTime);
    popIn(*act_mid);
    co_await seconds(kLongPause);
    popIn(*act_top);
    co_await seconds(kShortPause);
    popIn(*act_down);
    co_await seconds(kShortPause);
    popIn(*act_btn);
    mask->setActive(false);
}

Routine WheelPanels::Act_Close() {
    mask->setActive(true);
    killTweens(*bg);
    fadeTo(bg, 0, kFadeTime);
    shrink(act_btn);
    co_await seconds(kLongPause);
    shrink(act_down);
    co_await seconds(kShortPause);
    shrink(act_top);
    co_await seconds(kShortPause);
    shrink(act_mid);
    co_await seconds(kShrinkTime);
    // Comes 0.45 s into the exit, when the 0.5 s fade and the last 0.25 s shrink each have 0.05 s
    // left, and sets their end values.
    clearAway();
    mask->setActive(false);
    node().setActive(false);
}

void WheelPanels::clearAway() {
    for (Node* panel : {act_top, act_mid, act_down, act_btn}) {
        killTweens(*panel);
        panel->setScale(0);
    }
    killTweens(*bg);
    bg->setColor(kBlack.withAlpha(0));
}

} // namespace vialmix
