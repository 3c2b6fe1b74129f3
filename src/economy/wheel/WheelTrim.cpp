#include "economy/wheel/WheelTrim.h"

#include <cmath>

#include "economy/wheel/Prize.h"
#include "engine/scene/Node.h"

namespace vialmix {

namespace {

constexpr float kSectorAngle = 360.0f / kPrizes.size();
constexpr float kBulbAngle = 360.0f / WheelTrim::kBulbCount;
constexpr float kBlinkTime = 0.5f;
/// Each peg that passes brings the next blink this much nearer.
constexpr float kBlinkPerPeg = 0.15f;
constexpr float kFlickAngle = 24;
/// The rate a second at which the pointer swings back.
constexpr float kFlickDecay = 12;

} // namespace

void WheelTrim::onEnable() {
    sector_ = sectorUnderPointer();
    pointer->setRotation(0);
}

void WheelTrim::onUpdate(float dt) {
    sinceBlink_ += dt;
    if (const int sector = sectorUnderPointer(); sector != sector_) {
        sector_ = sector;
        sinceBlink_ += kBlinkPerPeg;
        pointer->setRotation(kFlickAngle);
    } else {
        const float angle = pointer->rotation() * std::exp(-kFlickDecay * dt);
        pointer->setRotation(angle < 0.1f ? 0 : angle);
    }
    if (sinceBlink_ >= kBlinkTime) {
        sinceBlink_ = 0;
        lights->setRotation(kBulbAngle - lights->rotation());
    }
}

int WheelTrim::sectorUnderPointer() const {
    return static_cast<int>(std::lround(disc->rotation() / kSectorAngle));
}

} // namespace vialmix
