/*
 * Sizes a round hole so that its edge meets the target's corners, and can grow it from a fraction
 * of that radius. The base class places the centre and runs the timer; while the hole grows, the
 * radius is blended by that timer.
 */
#include "ui/spotlight/CycleGuide.h"

#include <cmath>

#include "engine/render/Material.h"

namespace vialmix {
namespace {

constexpr const char* kRadius = "_Slider";

// The rim is soft: the mask is fully clear from 1 unit inside the radius and has its full colour
// from 5 units outside.
constexpr const char* kSource = R"(
uniform vec4 _Center;
uniform float _Slider;

vec4 shade(vec4 color, vec2 place, vec2 uv1) {
    return color * smoothstep(-1.0, 5.0, distance(place, _Center.xy) - _Slider);
}
)";

} // namespace

std::shared_ptr<Material> CycleGuide::makeMaterial() {
    return std::make_shared<Material>(kSource);
}

void CycleGuide::Guide(const Canvas& canvas, const Node* target, TranslateType translateType,
                       float centertime) {
    BaseGuide::Guide(canvas, target, translateType, centertime);
    // Half the diagonal: a target of 60 by 80 gives 50.
    m_radius = std::hypot(targetSize().x, targetSize().y) / 2;
    m_material->setFloat(kRadius, m_radius);
}

void CycleGuide::Guide(const Canvas& canvas, const Node* target, float scal, float time,
                       TranslateType translateType, float centertime) {
    // Has to come first, as it works out `m_radius`. With a radius of 50 and a `scal` of 0.2,
    // growing starts at 10.
    Guide(canvas, target, translateType, centertime);
    startScaling(time);
    m_currentRadiu = m_radius * scal;
    m_material->setFloat(kRadius, m_currentRadiu);
}

void CycleGuide::onUpdate(float dt) {
    BaseGuide::onUpdate(dt);
    if (m_isScaling) {
        m_material->setFloat(kRadius, std::lerp(m_currentRadiu, m_radius, m_scaltimer));
    }
}

} // namespace vialmix
