/*
 * Cuts a text's mesh into lines and writes into uv1 where each vertex lies within its glyph and
 * its line. The sheen's shader reads the height from there to shade the lower half and lighten the
 * upper.
 */
#include "ui/effects/Detail.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace vialmix {
namespace {

// Corner 0 of a quad is at its top left and corner 2 at its bottom right.
constexpr std::array<float, kQuadVertices> kAcrossGlyph{0, 1, 1, 0};

constexpr const char* kSheenSource = R"(
vec4 shade(vec4 color, vec2 place, vec2 uv1) {
    float upper = smoothstep(0.5, 0.56, uv1.y);
    vec3 shaded = color.rgb * mix(vec3(1.0), vec3(0.88, 0.68, 0.5), uv1.y * 1.8);
    vec3 lit = mix(color.rgb, vec3(color.a), 1.25 - uv1.y);
    return vec4(mix(shaded, lit, upper), color.a);
}
)";

/// One past the last quad of the line that starts at quad `first`.
std::size_t endOfLine(const Mesh& mesh, std::size_t first) {
    // A new line shows by its x stepping back: left edges at 0, 20, 40 and 5 end the first line at
    // 3.
    std::size_t end = first + 1;
    while (end < mesh.quadCount() &&
           mesh.quad(end)[0].position.x >= mesh.quad(end - 1)[0].position.x) {
        ++end;
    }
    return end;
}

void spanLine(Mesh& mesh, std::size_t first, std::size_t end) {
    float top = mesh.quad(first)[0].position.y;
    float bottom = top;
    for (std::size_t index = first; index < end; ++index) {
        top = std::max(top, mesh.quad(index)[0].position.y);
        bottom = std::min(bottom, mesh.quad(index)[2].position.y);
    }
    if (top == bottom) {
        return;
    }
    // In a line from -10 to 30, a vertex at y = 10 gets 0.5, whatever its glyph's height.
    for (std::size_t index = first * kQuadVertices; index < end * kQuadVertices; ++index) {
        Vertex& vertex = mesh.vertices[index];
        vertex.uv1 = {kAcrossGlyph[index % kQuadVertices],
                      (vertex.position.y - bottom) / (top - bottom)};
    }
}

} // namespace

void Detail::ModifyMesh(Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.quadCount();) {
        const std::size_t end = endOfLine(mesh, first);
        spanLine(mesh, first, end);
        first = end;
    }
}

std::shared_ptr<Material> Detail::makeSheen() {
    return std::make_shared<Material>(kSheenSource);
}

} // namespace vialmix
