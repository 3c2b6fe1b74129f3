/*
 * Builds GLES2 programs from shared, vertex and fragment sources with a material's own source
 * spliced in, and keeps them by mask need and material source. Shaders::use looks a program up,
 * compiles it on a miss, makes it current, then sets the viewport and the material's uniforms. All
 * of it, the destructor included, needs the GL context current.
 */
#include "engine/render/Shaders.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/render/Material.h"
#include "platform/Log.h"

namespace vialmix {
namespace {

constexpr const char* kSharedSource = R"(
#if defined(GL_FRAGMENT_PRECISION_HIGH) || defined(VERTEX)
precision highp float;
#else
precision mediump float;
#endif
varying vec4 vUvs;
varying vec4 vForMaterial;
varying vec4 vColor;
varying float vMasked;
)";

// Maps position from pixels to clip space: with a viewport 1000 wide, x 0 becomes -1, 500 becomes
// 0 and 1000 becomes 1.
constexpr const char* kVertexSource = R"(
uniform vec2 viewport;
attribute vec2 position;
attribute vec4 uvs;
attribute vec4 forMaterial;
attribute vec4 color;
attribute float masked;

void main() {
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
    vUvs = uvs;
    vForMaterial = forMaterial;
    vColor = color;
    vMasked = masked;
}
)";

// vMasked 0 leaves the mix at 1 and the colour as it was; vMasked 1 scales all four channels,
// alpha too, by the mask's alpha.
constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D mask;

void main() {
    vec4 color = texture2D(picture, vUvs.xy) * vColor;
#if MATERIAL
    color = shade(color, vForMaterial.xy, vForMaterial.zw);
#endif
#if MASKS
    // Without a branch, which would cost as much as the fetch.
    color *= mix(1.0, texture2D(mask, vUvs.zw).a, vMasked);
#endif
    gl_FragColor = color;
}
)";

/// Returns the compiler's remarks.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    return remarks.data();
}

GLuint compile(const ShaderNeeds& needs, const std::string& materialSource) {
    const GLuint program = glCreateProgram();
    std::string remarks = attach(program, GL_VERTEX_SHADER,
                                 fmt::format("#define VERTEX\n{}{}", kSharedSource, kVertexSource));
    // The defines print as 0 or 1, so the #if lines drop what is not needed. The material source
    // must come before the main that calls its shade, and after the varyings, which it may read.
    remarks += attach(
        program, GL_FRAGMENT_SHADER,
        fmt::format("#define MASKS {:d}\n#define MATERIAL {:d}\n{}{}{}", needs.masks,
                    needs.material != nullptr, kSharedSource, materialSource, kFragmentSource));
    // Locations take effect at linking, so they are bound first; position gets 0 and masked 4.
    for (GLuint location = 0; location < kAttributeNames.size(); ++location) {
        glBindAttribLocation(program, location, kAttributeNames[location]);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        reportFault("a shader does not compile: " + remarks);
        glDeleteProgram(program);
        return 0;
    }
    // glUniform1i writes to the current program, which then keeps both texture units, so they are
    // set once here.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

/// Sets every uniform of the material, since another material may share the program.
void setProperties(GLuint program, const Material& material) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 64> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        const Vec4 value = material.getVector(name.data());
        // The samplers and the vec2 viewport match neither type, so they keep the values set in
        // compile and use.
        if (type == GL_FLOAT) {
            glUniform1f(location, value.x);
        } else if (type == GL_FLOAT_VEC4) {
            glUniform4f(location, value.x, value.y, value.z, value.w);
        }
    }
}

} // namespace

Shaders::~Shaders() {
    for (const auto& [key, program] : programs_) {
        glDeleteProgram(program);
    }
}

bool Shaders::use(const ShaderNeeds& needs, PixelSize viewport) {
    const std::string source = needs.material ? needs.material->source() : "";
    // Materials with equal source share an entry. A new one starts at 0 and stays so if compile
    // fails, so later calls return false without compiling again.
    const auto [entry, isNew] = programs_.try_emplace({needs.masks, source});
    if (isNew) {
        entry->second = compile(needs, source);
    }
    const GLuint program = entry->second;
    if (program == 0) {
        return false;
    }
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewport"), static_cast<float>(viewport.width),
                static_cast<float>(viewport.height));
    if (needs.material) {
        setProperties(program, *needs.material);
    }
    return true;
}

} // namespace vialmix
