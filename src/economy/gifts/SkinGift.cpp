/*
 * Shows a won skin on the stage and then sends a copy of it to the shop. The picture and the
 * flying copy are built alike, and their images share one list, so show() dresses both. It
 * therefore has to run before flyToShop, or the copy has no sprite of that skin.
 */
#include "economy/gifts/SkinGift.h"

#include "economy/gifts/FlyingPrize.h"
#include "economy/gifts/PrizeStage.h"
#include "economy/shop/TipCtr.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/RectClip.h"
#include "ui/hud/FeatureBar.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr float kRestScale = 0.9f;

} // namespace

SkinGift::SkinGift(PlayScene& scene, Node& stage, SkinKind kind)
    : kind_(kind),
      picture_(&stage.add("skin").setPosition(kPrizePosition).setActive(false)),
      copy_(&FlyingPrize::build(scene.messages, "flyingSkin", kPrizePosition, kRestScale)),
      endP(&scene.features.slot(hud::Feature::Shop)) {
    addPicture(*picture_);
    addPicture(copy_->node());
    const Phrase name =
        kind == SkinKind::Bottle ? viewText("gift_tube") : viewText("gift_background");
    theme::lightLabel(*picture_, name, {{0, -390}, {900, 110}}, theme::kTitleFont);
}

void SkinGift::addPicture(Node& parent) {
    if (kind_ == SkinKind::Bottle) {
        // The middle tube comes last so that it overlaps the outer two, which stand at -200 and
        // 200 and lean 10 degrees either way.
        for (const float place : {-1.0f, 1.0f, 0.0f}) {
            const Slot slot{{place * 200, place == 0 ? 20 : -10}, {136, 500}};
            Image& tube = theme::picture(parent, {}, slot);
            tube.node().setRotation(place * -10);
            images_.push_back(&tube);
        }
        return;
    }
    Node& window = theme::box(parent, "window", {{0, 2}, {372, 508}});
    window.attach<RectClip>();
    // Larger than the window, which trims its edges; the frame is added afterwards to cover the
    // seam.
    images_.push_back(&theme::picture(window, {}, {{0, 0}, {424, 530}}));
    theme::picture(parent, "gifts/picture_frame", {{0, 0}, {420, 560}});
}

void SkinGift::hide() const {
    killTweens(*picture_);
    picture_->setScale(0).setActive(false);
}

Tween SkinGift::show(int id) const {
    const Sprite sprite((kind_ == SkinKind::Bottle ? "pipes/preview_" : "backgrounds/bg_cover_") +
                        std::to_string(id));
    for (Image* image : images_) {
        image->setSprite(sprite);
    }
    picture_->setScale(0).setActive(true);
    // Overshoots to 1, dips to 0.8 and settles at 0.9 after 0.7 seconds. That is the scale at
    // which the copy takes off, so the change from one to the other does not show.
    return sequence()
        .then(scaleTo(picture_, 1.0f, 0.5f).ease(Ease::Linear))
        .then(scaleTo(picture_, 0.8f, 0.1f).ease(Ease::Linear))
        .then(scaleTo(picture_, kRestScale, 0.1f).ease(Ease::Linear));
}

void SkinGift::flyToShop(float seconds) const {
    // The lambda holds its own copy of this object, so the badge does not depend on the original
    // outliving the flight.
    copy_->fly(endP->worldPosition(), seconds, Ease::OutQuad, {copy_, [*this] { raiseBadge(); }});
}

void SkinGift::raiseBadge() const {
    TipCtr::instance->flag(kind_);
}

} // namespace vialmix
