#include "bottlewater/play/WaterPours.h"

#include "bottlewater/board/BottleShape.h"
#include "bottlewater/board/WaterBoard.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "ui/theme/Palette.h"
#include "ui/water/SurfaceWave.h"
#include "ui/water/WaterEffects.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

constexpr float moveTime = 0.2f;
constexpr float oneTime = 0.1f;
constexpr float kTiltTime = 3 * oneTime;
constexpr float kStreamTime = 7.5f * oneTime;
constexpr float kSettleTime = 2.25f * oneTime;
constexpr WaveLook kRipple{.height = 13, .speed = 220};
/// The stream ends this far above the floor of its target, which a thin layer would not hide.
constexpr float kStreamClearance = 2;
/// The share of a pouring bottle's length that must stay on the screen.
constexpr float kLeastShareSeen = 0.75f;

/// A bottle pours from the side on which it stands, unless the screen ends too soon there.
bool poursFromTheRight(const Node& origin, const Node& target) {
    const float mouth = target.worldPosition().x;
    const bool standsRight = origin.worldPosition().x > mouth;
    const float room = kCanvasSize.x / 2 - (standsRight ? mouth : -mouth);
    const bool fits = room >= kLeastShareSeen * bottleShape::kSize.y * origin.scale().y;
    return fits ? standsRight : !standsRight;
}

} // namespace

// The stacks change before anything moves, so that the next tap is judged against the new ones.
void WaterPours::play(int channel, const MoveSave& move, bool /*isUndo*/) {
    Bottle_Water& origin = *board_.bottles[move.originBottle];
    Bottle_Water& target = *board_.bottles[move.targatBottle];
    const Tube poured = origin.tube();
    for (int layer = 0; layer < move.moveCount; ++layer) {
        target.balls.Push(*origin.balls.Pop());
    }
    origin.MoveOutBall();
    for (Bottle_Water* bottle : {&origin, &target}) {
        ++bottle->pours;
        bottle->mask->setActive(true);
    }

    const bool fromRight = poursFromTheRight(origin.node(), target.node());
    const float side = fromRight ? 1.0f : -1.0f;
    const Pour pour{.origin = &origin,
                    .target = &target,
                    .moveCount = move.moveCount,
                    .poured = poured,
                    .received = target.tube(),
                    .bottleTransform_rt =
                        fromRight ? origin.bottleTransform_right : origin.bottleTransform_left,
                    .firstTilt = side * bottleShape::pouringTilt(poured.room()),
                    .lastTilt = side * bottleShape::pouringTilt(poured.room() + move.moveCount)};
    const Node* stop =
        fromRight ? target.bottleTransform_right_end : target.bottleTransform_left_end;
    origin.leaveToPour(*pour.bottleTransform_rt);

    keep(animate(pour, stop->worldPosition()).onComplete(this, [this, channel, pour] {
        finish(channel, pour);
    }));
}

Tween WaterPours::animate(const Pour& pour, Vec2 stop) {
    Node* bottleTransform_move = pour.origin->bottleTransform;
    return sequence()
        .then(moveWorldTo(bottleTransform_move, stop, moveTime).ease(Ease::Linear))
        .then(turn(pour, 0, pour.firstTilt, pour.poured.size(), kTiltTime))
        .call(this, [pour] { openStream(pour); })
        .then(flow(pour))
        .call(this, [pour] { land(pour); })
        .then(turn(pour, pour.lastTilt, 0, pour.layersLeft(), kSettleTime))
        .then(moveTo(bottleTransform_move, {0, 0}, moveTime).ease(Ease::Linear));
}

void WaterPours::Pour::tiltTo(float tilt, float layers) const {
    bottleTransform_rt->setRotation(tilt);
    origin->layers.draw(poured, layers, tilt);
}

Tween WaterPours::turn(const Pour& pour, float from, float to, int layers, float seconds) {
    const auto show = [pour, layers](float tilt) { pour.tiltTo(tilt, static_cast<float>(layers)); };
    return tweenValue(this, from, to, seconds, show).ease(Ease::Linear);
}

// The origin keeps what its tilt lets it, so its surface stays at the lip. Where that would drain
// it well ahead of the stream, the water runs deeper over the lip instead.
Tween WaterPours::flow(const Pour& pour) {
    const auto left = static_cast<float>(pour.layersLeft());
    // Even the steepest tilt holds a film, which has to go with the rest.
    const float film = bottleShape::layersHeldAt(pour.lastTilt) - left;
    const auto show = [pour, left, film](float share) {
        const float tilt = blend(pour.firstTilt, pour.lastTilt, share);
        const float toCome = static_cast<float>(pour.moveCount) * (1 - share);
        const float held = bottleShape::layersHeldAt(tilt) - film * share;
        pour.tiltTo(tilt, std::max({left, held, (held + left + toCome) / 2}));
        pour.target->layers.draw(pour.received, static_cast<float>(pour.received.size()) - toCome,
                                 0);
    };
    return tweenValue(this, 0, 1, kStreamTime, show).ease(Ease::Linear);
}

void WaterPours::openStream(const Pour& pour) {
    const Color waterType = palette::gameColor(pour.poured.top() + 1);
    WaterLine& stream = *pour.origin->waters_bl;
    stream.splash = pour.target->splash;
    stream.show(waterType, bottleShape::kSize.y - kStreamClearance);
    pour.target->sl->show(waterType, kRipple, oneTime);
    playPourSound(pour.moveCount);
}

void WaterPours::land(const Pour& pour) {
    pour.origin->waters_bl->hide();
    Bottle_Water& target = *pour.target;
    target.sl->hide(kSettleTime);
    target.SetWater();
    target.MoveInBallOver();
    target.IsCloseMask();
}

void WaterPours::finish(int channel, const Pour& pour) {
    --pour.origin->pours;
    --pour.target->pours;
    pour.origin->standAtRest();
    pour.origin->SetWater();
    pour.origin->IsCloseMask();
    release(channel);
}

} // namespace vialmix
