/*
 * Sizes a rectangular hole with rounded corners from its target and can grow it from a fraction of
 * that size. The base class supplies the target's size, the centre and the timer; width and height
 * are blended by that one timer, so they grow together.
 */
#include "ui/spotlight/RectGuide.h"

#include <cmath>

#include "engine/render/Material.h"

namespace vialmix {
namespace {

constexpr Vec2 kHoleToTarget{1.1f, 1.08f};

// `outside` is 0 on the edge of the hole and positive beyond it. For half-extents 100 and 50 the
// rounding is 28, and the point (100, 0) from the centre gives 28 - 28 = 0. The rounding is capped
// by the smaller half-extent, so the corners still fit a tiny hole.
constexpr const char* kSource = R"(
uniform vec4 _Center;
uniform float _SliderX;
uniform float _SliderY;

vec4 shade(vec4 color, vec2 place, vec2 uv1) {
    float rounding = min(28.0, min(_SliderX, _SliderY));
    vec2 beyond = abs(place - _Center.xy) - vec2(_SliderX, _SliderY) + rounding;
    float outside = length(max(beyond, 0.0)) - rounding;
    return color * smoothstep(-1.0, 5.0, outside);
}
)";

} // namespace

std::shared_ptr<Material> RectGuide::makeMaterial() {
    return std::make_shared<Material>(kSource);
}

void RectGuide::Guide(const Canvas& canvas, const Node* target, TranslateType translateType,
                      float centertime) {
    BaseGuide::Guide(canvas, target, translateType, centertime);
    // A target of 200 by 100 gives half-extents of 110 and 54.
    const Vec2 half = targetSize() / 2.0f * kHoleToTarget;
    m_width = half.x;
    m_height = half.y;
    writeHalfSize(m_width, m_height);
}

void RectGuide::Guide(const Canvas& canvas, const Node* target, float scal, float time,
                      TranslateType translateType, float centertime) {
    // Works out the full half-extents that are scaled below, so it can't be moved down.
    Guide(canvas, target, translateType, centertime);
    startScaling(time);
    m_scalwidth = m_width * scal;
    m_scalHeight = m_height * scal;
    writeHalfSize(m_scalwidth, m_scalHeight);
}

void RectGuide::onUpdate(float dt) {
    // The base advances the timer first, so the blend below uses this frame's value.
    BaseGuide::onUpdate(dt);
    if (m_isScaling) {
        writeHalfSize(std::lerp(m_scalwidth, m_width, m_scaltimer),
                      std::lerp(m_scalHeight, m_height, m_scaltimer));
    }
}

void RectGuide::writeHalfSize(float width, float height) {
    m_material->setFloat("_SliderX", width).setFloat("_SliderY", height);
}

} // namespace vialmix
