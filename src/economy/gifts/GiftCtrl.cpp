/*
 * Lays a coloured gift over a grey one inside a clipping box, and shows progress by changing that
 * box's height.
 */
#include "economy/gifts/GiftCtrl.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectClip.h"
#include "ui/theme/Boxes.h"
#include "ui/theme/Pictures.h"

namespace vialmix {

namespace {

/// The share of the icon that a gift which is not yet full can fill.
constexpr float kUnfinishedShare = 0.8f;

} // namespace

GiftCtrl& GiftCtrl::build(Node& parent, const Slot& slot) {
    Node& root = theme::box(parent, "Gift", slot);
    auto& gift = root.attach<GiftCtrl>();
    gift.BlackGift = &theme::greyed(theme::picture(root, "ui/gift", {{0, 0}, slot.size})).node();
    // Starts at height 0, which clips the coloured picture away entirely.
    gift.ColoredGift = &theme::box(root, "ColoredGift", {{0, 0}, {slot.size.x, 0}, Anchor::Bottom});
    gift.ColoredGift->setPivot(Anchor::Bottom).attach<RectClip>();
    // Hung half its height above the clip's bottom edge, the picture stays exactly over the grey
    // one as the clip grows.
    theme::picture(*gift.ColoredGift, "ui/gift", {{0, slot.size.y / 2}, slot.size, Anchor::Bottom});
    return gift;
}

void GiftCtrl::onWake() {
    _GiftHeight = BlackGift->rect().height();
}

Tween GiftCtrl::ChangePercent(float from, float to, float duration) const {
    const float width = ColoredGift->size().x;
    ColoredGift->setSize({width, _GiftHeight * from * kUnfinishedShare});
    // With a height of 200, a share of 0.5 gives 80 and 0.99 gives 158.4, while 1 gives the full
    // 200.
    return sizeTo(ColoredGift, {width, _GiftHeight * to * (to >= 1 ? 1 : kUnfinishedShare)},
                  duration);
}

} // namespace vialmix
