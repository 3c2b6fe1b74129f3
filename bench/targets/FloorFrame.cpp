/*
 * Draws and times one textured quad over the whole window, as a yardstick for the game's frames.
 * The constructor builds the program, texture and vertex buffer once, in the context that is
 * current then, and the destructor gives them back, so that context has to outlive the object.
 * Each draw sets up the state it relies on and runs inside wallTimeOfFrame, which can time any
 * other drawing in the same way, so that both figures cover the same steps.
 */
#include "targets/FloorFrame.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>

#include "platform/Window.h"

namespace vialmix {
namespace {

constexpr int kTextureSide = 1024;

constexpr const char* kVertexSource = R"(
attribute vec2 corner;
varying vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 uv;
void main() {
    gl_FragColor = texture2D(picture, uv);
}
)";

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here; it goes when the program is deleted, so nobody has
    // to keep its name.
    glDeleteShader(shader);
}

/// Opaque, with detail, so that no fetch is cheaper than a picture's.
std::vector<std::uint8_t> pattern() {
    std::vector<std::uint8_t> pixels(4 * kTextureSide * kTextureSide);
    // Pixel 1025 is the second of row 1: red is 7175 cut to a byte, 7; green is the row times 3,
    // 3; blue is 2665 cut to a byte, 105.
    for (std::size_t index = 0; index < pixels.size(); index += 4) {
        const auto pixel = static_cast<std::uint32_t>(index / 4);
        pixels[index] = static_cast<std::uint8_t>(pixel * 7);
        pixels[index + 1] = static_cast<std::uint8_t>(pixel / kTextureSide * 3);
        pixels[index + 2] = static_cast<std::uint8_t>(pixel * 13 / 5);
        pixels[index + 3] = 255;
    }
    return pixels;
}

} // namespace

FloorFrame::FloorFrame(Window& window, PixelSize size) : window_(window), size_(size) {
    program_ = glCreateProgram();
    attach(program_, GL_VERTEX_SHADER, kVertexSource);
    attach(program_, GL_FRAGMENT_SHADER, kFragmentSource);
    // A binding takes effect at the next link, so it must come before glLinkProgram. Drawing
    // relies on the corners being attribute 0.
    glBindAttribLocation(program_, 0, "corner");
    glLinkProgram(program_);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default filter for shrinking reads mipmaps. Only level 0 is uploaded, so without this
    // line the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> pixels = pattern();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());

    // In strip order, lower left, lower right, upper left, upper right, so four corners make two
    // triangles. The vertex shader turns -1 to 1 into texture coordinates 0 to 1.
    static constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
}

FloorFrame::~FloorFrame() {
    glDeleteBuffers(1, &buffer_);
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

double FloorFrame::draw() {
    // All state is set anew, since a renderer that shares the context may have changed it between
    // two calls. A scissor left on would also cut down the clear.
    return wallTimeOfFrame(window_, [this] {
        glViewport(0, 0, size_.width, size_.height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    });
}

double wallTimeOfFrame(Window& window, const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    window.swap();
    // GL calls may return before their work is done; without this wait the clock would stop too
    // early.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace vialmix
