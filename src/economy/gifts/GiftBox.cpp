/*
 * Builds the box with its lid as a separate child, so that opening moves the lid alone while
 * hiding hz hides both.
 */
#include "economy/gifts/GiftBox.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "ui/theme/Boxes.h"
#include "ui/theme/Pictures.h"

namespace vialmix {

namespace {

constexpr float kOpenTime = 0.5f;
constexpr float kOpenTilt = -28;

} // namespace

GiftBox GiftBox::build(Node& parent, Vec2 position) {
    GiftBox box{.hz = &theme::box(parent, "hz", {position, {460, 520}}),
                .hzTopP = {0, 130},
                .hzTopEnd = {250, 280}};
    theme::picture(*box.hz, "gifts/box", {{0, -110}, {440, 340}});
    box.hzTop = &theme::picture(*box.hz, "gifts/lid", {box.hzTopP, {460, 270}}).node();
    return box;
}

void GiftBox::close() const {
    // A tween still running would pull the lid away again after the reset.
    killTweens(*hzTop);
    hzTop->setPosition(hzTopP).setRotation(0);
}

Tween GiftBox::open() const {
    hz->setActive(true);
    rotateTo(hzTop, kOpenTilt, kOpenTime).ease(Ease::Linear);
    // Both tweens last 0.5 seconds, so the returned move also marks the end of the tilt.
    return moveTo(hzTop, hzTopEnd, kOpenTime).ease(Ease::Linear);
}

} // namespace vialmix
