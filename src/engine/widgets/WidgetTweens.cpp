/*
 * Each function hands tweenProperty() a way to read and a way to write one value, together with
 * its target and duration.
 */
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

Tween fadeTo(Handle<Graphic> graphic, float alpha, float seconds) {
    // Alpha is read here as part of the colour, so lambdas take the place of member pointers.
    const auto read = [](Graphic& target) { return target.color().a; };
    const auto write = [](Graphic& target, float value) { target.setAlpha(value); };
    return tweenProperty(graphic, read, write, alpha, seconds);
}

Tween fadeTo(Handle<CanvasGroup> group, float alpha, float seconds) {
    return tweenProperty(group, &CanvasGroup::alpha, &CanvasGroup::setAlpha, alpha, seconds);
}

Tween fillTo(Handle<Image> image, float amount, float seconds) {
    return tweenProperty(image, &Image::fillAmount, &Image::setFillAmount, amount, seconds);
}

} // namespace vialmix
