#include "pipes/board/WaterColumn.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "pipes/board/PourMotion.h"
#include "pipes/board/Water.h"
#include "platform/Reversed.h"

namespace vialmix {
namespace {

/// The depth of the water that runs over the lip.
constexpr float kFlowDepth = 14;
/// Below this height a draining run thins out more slowly, so that it lasts as long as its stream.
constexpr float kFilmHeight = 60;
/// Below this height the last water sinks from the lip, so that a bottle's shoulder empties too.
constexpr float kDregsHeight = 22;
constexpr float kNoWater = 0.01f;
constexpr float kGleamHeight = 16;
/// Emblems lie on the upright axis, which a tilted glass soon leaves.
constexpr float kEmblemsGoneAngle = 15;

} // namespace

Tween WaterColumn::leanToLip(const PourMotion& motion, float lipInset, float height,
                             float seconds) {
    cornerX_ = motion.columnPivotX;
    lipInset_ = lipInset;
    return scaleYTo(node(), stretchToLip(motion.angle1, height * motion.scale1), seconds);
}

Tween WaterColumn::straighten(float seconds) {
    return scaleYTo(node(), 1, seconds);
}

void WaterColumn::reset() {
    atLip_ = false;
    node().setScale(1);
    waters->setScale(1);
}

void WaterColumn::onLayout() {
    const float angle = node().parent()->worldRotation();
    const float height = stackRuns();
    if (atLip_) {
        node().setScale({1, stretchToLip(angle, height * waters->scale().y)});
    }
    standLevel();

    const float unstretch = 1 / (node().scale().y * waters->scale().y);
    surface->setPosition({0, height}).setScale({1, unstretch});
    for (Water* run : runs_) {
        run->showEmblems(std::max(0.0f, 1 - std::abs(angle) / kEmblemsGoneAngle));
        run->showGleam(run == runs_.front() ? kGleamHeight * unstretch / run->node().scale().y : 0);
    }
}

float WaterColumn::stackRuns() {
    float height = 0;
    for (Water* run : Reversed(runs_)) {
        const float own = run->GetHeight();
        const bool isFilm = atLip_ && own > kNoWater && own < kFilmHeight;
        const float swell = isFilm ? std::sqrt(kFilmHeight / own) : 1;
        run->node().setPosition({0, height}).setScale({1, swell});
        height += own * swell;
    }
    return height;
}

void WaterColumn::standLevel() {
    const Node& mask = *node().parent();
    const Rect inside = mask.rect();
    const Vec2 corner{blend(inside.min.x, inside.max.x, cornerX_), inside.min.y};
    const Vec2 base{mask.toWorld(inside.centre()).x, mask.toWorld(corner).y};
    node().setWorldRotation(0).setWorldPosition(base);
}

float WaterColumn::stretchToLip(float angle, float height) const {
    if (height < kNoWater) {
        return 1;
    }
    const float tilt = glm::radians(std::abs(angle));
    const float lip =
        node().parent()->rect().height() * std::cos(tilt) + lipInset_ * std::sin(tilt);
    const float dregs = std::min(1.0f, height / kDregsHeight);
    return (lip + kFlowDepth) * dregs / height;
}

} // namespace vialmix
