/*
 * Declares tweens that bring a widget's alpha or fill amount to a given value over some seconds.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace vialmix {

/// Changes the alpha alone.
Tween fadeTo(Handle<Graphic> graphic, float alpha, float seconds);
Tween fadeTo(Handle<CanvasGroup> group, float alpha, float seconds);
Tween fillTo(Handle<Image> image, float amount, float seconds);

} // namespace vialmix
