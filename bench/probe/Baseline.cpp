// The least that any game must do: open the same window as Vialmix, and draw one frame.

#include <array>
#include <cstdio>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "probe/ProbeMessages.h"

namespace {

// A shader has to be attached before the program is linked, so drawTriangle calls this for both
// stages first.
void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void drawTriangle() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, "attribute vec4 p; void main() { gl_Position = p; }");
    attachShader(program, GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1.0); }");
    glLinkProgram(program);
    glUseProgram(program);

    // Three x, y pairs in clip space: the two lower corners and the middle of the top edge. No
    // buffer is bound, so glVertexAttribPointer keeps the address of this array, which must stay
    // valid until glDrawArrays has read it.
    static constexpr std::array<float, 6> kCorners{-1, -1, 1, -1, 0, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

/// The window's size may be given as "WxH".
int main(int argc, char** argv) {
    int width = vialmix::kProbedWidth;
    int height = vialmix::kProbedHeight;
    // Both numbers must be read: "800x600" gives 2 and goes on, while "800" gives 1 and ends with
    // the usage. Without an argument the probed size stands.
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "Usage: vialmix-baseline [WxH]\n");
        return 2;
    }
    SDL_Init(SDL_INIT_VIDEO);
    // These attributes count only for windows and contexts created after them, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window =
        SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    drawTriangle();
    // With the probe preloaded, this first swap also starts its listening thread, which sends the
    // first reading.
    SDL_GL_SwapWindow(window);
    // Nothing more is drawn; the program sleeps between events until SDL_QUIT, which the probe
    // pushes when its socket ends, or until waiting fails.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
