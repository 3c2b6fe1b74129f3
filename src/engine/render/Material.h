#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace vialmix {

using Vec4 = glm::vec4;

/// A piece of fragment shader and the values of its named properties. Graphics share a material
/// through a `std::shared_ptr`; each change of material in the drawing order costs a draw call.
///
/// The source is GLSL ES 1.0. It declares each property as a `uniform float` or a `uniform vec4`
/// and defines `vec4 shade(vec4 color, vec2 place, vec2 uv1)`, which returns the premultiplied
/// colour of a pixel. `color` is what would be drawn without the material, and `place` is in the
/// local coordinates of the parent of the graphic's node.
class Material {
public:
    explicit Material(std::string source) : source_(std::move(source)) {}

    Material& setFloat(std::string_view name, float value) {
        return setVector(name, {value, 0, 0, 0});
    }
    Material& setVector(std::string_view name, Vec4 value);
    /// A property that was never set is zero.
    float getFloat(std::string_view name) const { return getVector(name).x; }
    Vec4 getVector(std::string_view name) const;

    const std::string& source() const { return source_; }
    /// Different after each change of a property, among all materials, so that a frame can tell
    /// whether a graphic is shaded as in the frame before.
    std::uint64_t stamp() const { return stamp_; }

private:
    std::string source_;
    std::uint64_t stamp_ = 0;
    std::map<std::string, Vec4, std::less<>> properties_;
};

} // namespace vialmix
