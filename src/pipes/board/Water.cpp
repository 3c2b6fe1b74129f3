/*
 * Keeps a run's count, colour and emblems, and turns the count into a height through the board's
 * unit height. SetCount applies the height at once, ChangeCount through a tween.
 */
#include "pipes/board/Water.h"

#include <glm/common.hpp>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "pipes/board/PipeManager.h"
#include "ui/theme/Palette.h"

namespace vialmix {
namespace {

/// An emblem fades in while its unit fills from the first share to the second.
constexpr float kEmblemAppears = 0.6f;
constexpr float kEmblemWhole = 0.9f;

void setHeight(Node& node, float height) {
    node.setSize({node.size().x, height});
}

} // namespace

void Water::onWake() {
    setHeight(node(), board_._UnitHeight);
}

void Water::SetColor(vialmix::Color color) {
    Color = color;
    image->setColor(color);
    Lower->setColor(color);
}

void Water::SetType(int type) {
    Type = type;
    const Sprite picture(palette::emblemPicture(type));
    for (Image* emblem : emblems) {
        emblem->setSprite(picture);
    }
}

void Water::SetCount(int count) {
    Count = count;
    UpdateWaterHeight();
}

// Count changes before the tween is made, so restingHeight already gives the goal: from 1 unit, a
// delta of 2 at unit height 100 rises to 300.
Tween Water::ChangeCount(int delta, float seconds) {
    recievingSq.kill();
    Count += delta;
    recievingSq = ChangeHeight(restingHeight(), seconds);
    return recievingSq;
}

Tween Water::ChangeHeight(float height, float seconds) {
    return heightTo(node(), height, seconds);
}

float Water::GetHeight() const {
    return node().size().y;
}

void Water::UpdateWaterHeight() {
    setHeight(node(), restingHeight());
}

float Water::restingHeight() const {
    return board_._UnitHeight * static_cast<float>(Count);
}

// Follows the height shown, not Count. At height 175 with units of 100, the first emblem is whole,
// the second is 0.75 filled and so at half strength, and a third stays inactive.
void Water::showEmblems(float strength) {
    const float unitHeight = board_._UnitHeight;
    const vialmix::Color tint = palette::emblemTint(Type);
    float unitsBelow = 0;
    for (Image* emblem : emblems) {
        const float filled = GetHeight() / unitHeight - unitsBelow;
        const float share = strength * glm::smoothstep(kEmblemAppears, kEmblemWhole, filled);
        emblem->setColor(tint.withAlpha(tint.a * share));
        emblem->node().setPosition({0, (unitsBelow + 0.5f) * unitHeight}).setActive(share > 0);
        unitsBelow += 1;
    }
}

// The band is cut to the run's height, so it can't hang below a thin run.
void Water::showGleam(float height) const {
    setHeight(gleam->node().setActive(height > 0), std::min(height, GetHeight()));
}

} // namespace vialmix
