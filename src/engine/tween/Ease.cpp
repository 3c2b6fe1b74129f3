#include "engine/tween/Ease.h"

#include <array>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace vialmix {

namespace {

using Shape = float (*)(const float&);

/// The "in" form of each family, in the order of `Ease`. The other two forms mirror it.
constexpr std::array<Shape, 9> kFamilies{
    glm::sineEaseIn<float>,    glm::quadraticEaseIn<float>,   glm::cubicEaseIn<float>,
    glm::quarticEaseIn<float>, glm::exponentialEaseIn<float>, glm::circularEaseIn<float>,
    glm::backEaseIn<float>,    glm::elasticEaseIn<float>,     glm::bounceEaseIn<float>,
};

enum Form { In, Out, InOut, FormCount };

// Linear, then each family's three forms.
static_assert(kFamilies.size() * FormCount + 1 == static_cast<std::size_t>(Ease::InOutBounce) + 1,
              "an ease without its family");

} // namespace

float applyEase(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const Shape in = kFamilies[index / FormCount];
    switch (index % FormCount) {
    case In:
        return in(t);
    case Out:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace vialmix
