/*
 * Turns a target node into the centre and corners of a hole in canvas coordinates, and moves the
 * centre in the mask's material, at once or over several frames. `Guide` has to run before the
 * other steps, since it fetches the material they write to. Subclasses take the hole's extent from
 * `targetSize()` and grow it by the scaling timer that is advanced here.
 */
#include "ui/spotlight/BaseGuide.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "platform/Log.h"

namespace vialmix {
namespace {

constexpr const char* kCenter = "_Center";
constexpr float kFar = 2000;
constexpr std::array<Vec2, 4> kBeyondAnyScreen{
    {{-kFar, -kFar}, {-kFar, kFar}, {kFar, -kFar}, {kFar, kFar}}};

/// Returns whether the timer, which runs from 0 to 1 in `seconds`, has reached its end.
bool advance(float& timer, float dt, float seconds) {
    // A duration of zero or less ends at once and avoids the division. With 0.5 seconds and frames
    // of 0.125 the timer gains 0.25 a frame and ends on the fourth.
    timer = seconds > 0 ? std::min(timer + dt / seconds, 1.0f) : 1.0f;
    return timer >= 1;
}

} // namespace

void BaseGuide::Guide(const Canvas& canvas, const Node* target, TranslateType translateType,
                      float centertime) {
    // Fetched on each call, since the image's material changes with the shape.
    m_material = Handle(node().get<Image>())->material();
    if (!target) {
        m_center = {0, 0};
        // From these corners `targetSize()` gives 4000 by 4000.
        m_targetCorners = kBeyondAnyScreen;
        return;
    }
    const Rect rect = target->rect();
    m_targetCorners = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    for (Vec2& corner : m_targetCorners) {
        // Going through world space brings in the target's own placement and scale before the
        // canvas's are taken out.
        corner = WorldToScreenPoint(canvas, target->toWorld(corner));
    }
    m_center = m_targetCorners[0] + targetSize() / 2.0f;

    if (translateType == TranslateType::Direct) {
        writeCenter(m_center);
    } else if (translateType == TranslateType::Slowly) {
        // The glide starts from what the material holds now, so one that is interrupted goes on
        // from where the hole stands.
        m_startCenter = Center();
        m_centerTime = centertime;
        m_centertimer = 0;
        m_isMoving = true;
    } else {
        logError(fmt::format("can not found translate type {}", static_cast<int>(translateType)));
    }
}

Vec2 BaseGuide::Center() const {
    const Vec4 center = m_material ? m_material->getVector(kCenter) : Vec4(0);
    return {center.x, center.y};
}

Vec2 BaseGuide::WorldToScreenPoint(const Canvas& canvas, Vec2 worldPos) {
    return canvas.node().toLocal(worldPos);
}

void BaseGuide::onUpdate(float dt) {
    if (m_isScaling && advance(m_scaltimer, dt, m_scalTime)) {
        m_scaltimer = 0;
        m_isScaling = false;
    }
    if (m_isMoving) {
        m_isMoving = !advance(m_centertimer, dt, m_centerTime);
        // Also written on the frame that clears the flag, when the timer is 1, so the glide ends
        // exactly on `m_center`.
        writeCenter(m_startCenter * (1 - m_centertimer) + m_center * m_centertimer);
    }
}

void BaseGuide::startScaling(float time) {
    m_scalTime = time;
    m_scaltimer = 0;
    m_isScaling = true;
}

Vec2 BaseGuide::targetSize() const {
    // Takes the width from the last corner and the height from the second. Corners (10, 20), (10,
    // 50) and (90, 20) give 80 by 30.
    return Vec2(m_targetCorners[3].x, m_targetCorners[1].y) - m_targetCorners[0];
}

void BaseGuide::writeCenter(Vec2 center) {
    m_material->setVector(kCenter, {center.x, center.y, 0, 0});
}

} // namespace vialmix
