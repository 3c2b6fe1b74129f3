#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "platform/PixelSize.h"

namespace vialmix {

class Material;

/// Textures that one draw call can sample: all that OpenGL ES 2 promises.
inline constexpr int kTextureSlots = 8;

/// The vertex attributes, in the order of their locations.
inline constexpr std::array kAttributeNames{"position", "uvs", "forMaterial", "color", "slots"};

/// What a draw call needs of its shader. Each gets the plainest that serves, because without a
/// graphics card every unused texture fetch is paid for in each pixel: a call that samples three
/// textures gets a shader that can sample no more.
struct ShaderNeeds {
    int textures = 1;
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
    std::map<std::tuple<int, bool, std::string>, unsigned> programs_;
};

} // namespace vialmix
