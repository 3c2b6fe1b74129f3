#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "platform/PixelSize.h"

namespace vialmix {

class Material;

/// The vertex attributes, in the order of their locations.
inline constexpr std::array kAttributeNames{"position", "uvs", "forMaterial", "color", "masked"};

/// What a draw call needs of its shader. Each gets the plainest that serves, because without a
/// graphics card every texture fetch is paid for in each pixel, and so is every branch that any
/// pixel takes: a shader that picks one of several textures samples them all.
struct ShaderNeeds {
    bool masks = false;
    const Material* material = nullptr;
};

/// The shader programs, each compiled when it is first needed.
class Shaders {
public:
    Shaders() = default;
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    /// Makes the program current and sets its uniforms. False when it does not compile, which is
    /// reported as a fault once.
    bool use(const ShaderNeeds& needs, PixelSize viewport);

private:
    std::map<std::pair<bool, std::string>, unsigned> programs_;
};

} // namespace vialmix
