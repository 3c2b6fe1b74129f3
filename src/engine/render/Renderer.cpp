#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>

#include <GLES2/gl2.h>
#include <glm/geometric.hpp>

#include "engine/render/Material.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Bleed.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PostProcess.h"
#include "engine/widgets/RectClip.h"
#include "engine/widgets/Text.h"

namespace vialmix {
namespace {

constexpr Color kLetterbox = Color::hex(0x0B0A24);

/// Adds the bytes of a value without padding to a running sum, as FNV-1a does.
template <class T>
void mixInto(std::uint64_t& sum, const T& value) {
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t index = 0; index < sizeof(T); ++index) {
        sum = (sum ^ bytes[index]) * 1099511628211ULL;
    }
}

void mixInto(std::uint64_t& sum, Vec2 point) {
    mixInto(sum, point.x);
    mixInto(sum, point.y);
}

/// Pixels beyond the corners of a mesh that its smoothed edges may reach.
constexpr float kEdgeReach = 3;

/// Where the mesh may touch pixels, within `bounds`; empty where it touches none.
Rect reachOf(const Mesh& mesh, const Transform& toPixels, const Rect& bounds) {
    if (mesh.vertices.empty()) {
        return {};
    }
    Rect reach{toPixels.apply(mesh.vertices[0].position),
               toPixels.apply(mesh.vertices[0].position)};
    for (const Vertex& vertex : mesh.vertices) {
        reach = reach.including(toPixels.apply(vertex.position));
    }
    const Rect within{glm::max(reach.min - kEdgeReach, bounds.min),
                      glm::min(reach.max + kEdgeReach, bounds.max)};
    return within.width() > 0 && within.height() > 0 ? within : Rect{};
}

bool meetsAny(const Rect& reach, const std::vector<PixelArea>& areas) {
    return std::ranges::any_of(areas,
                               [&](const PixelArea& area) { return reach.overlaps(area.rect()); });
}

/// The map that stretches the unit square to `size` and moves it to `origin`.
Transform stretching(Vec2 origin, Vec2 size) {
    return {{size.x, 0}, {0, size.y}, origin};
}

/// A label stays in its box, so the rows of a list need no shaping until they come near the view.
bool isLabelOutOfSight(const Graphic& graphic, const Transform& toPixels, const Stencil& stencil) {
    const Rect box = graphic.node().rect();
    if (stencil.sides.empty() || box.width() <= 0 || box.height() <= 0) {
        return false;
    }
    // The margin is for outlines, shadows and effects.
    const Quad reach = makeQuad({box.min - box.height(), box.max + box.height()}, kWhite);
    const auto cutsAll = [&](const HalfPlane& side) {
        return std::ranges::all_of(reach, [&](const Vertex& corner) {
            return side.depthOf(toPixels.apply(corner.position)) < 0;
        });
    };
    return std::ranges::any_of(stencil.sides, cutsAll) && dynamic_cast<const Text*>(&graphic);
}

/// Whether the convex quad, in pixels, holds the whole window.
bool holdsWindow(std::span<const Vertex, kQuadVertices> quad, const Transform& toPixels,
                 PixelSize window) {
    std::array<Vec2, kQuadVertices> corners{};
    std::ranges::transform(quad, corners.begin(),
                           [&](const Vertex& vertex) { return toPixels.apply(vertex.position); });
    // A point is inside when it lies on the same side of every edge as the quad's turn.
    const auto cross = [](Vec2 one, Vec2 other) { return one.x * other.y - one.y * other.x; };
    const float turn = cross(corners[1] - corners[0], corners[2] - corners[1]) > 0 ? 1.0f : -1.0f;
    const Vec2 size(window.width, window.height);
    const std::array windowCorners{Vec2(0, 0), Vec2(size.x, 0), size, Vec2(0, size.y)};
    return std::ranges::all_of(windowCorners, [&](Vec2 point) {
        for (std::size_t edge = 0; edge < kQuadVertices; ++edge) {
            const Vec2 from = corners[edge];
            if (cross(corners[(edge + 1) % kQuadVertices] - from, point - from) * turn < 0) {
                return false;
            }
        }
        return true;
    });
}

} // namespace

void Renderer::draw(Engine& engine, PixelSize window, int bufferAge) {
    // Pictures drawn coarser than they asked for come finer now, under the same looks.
    const bool lastWasSharp = textures_.isSharp();
    window_ = window;
    beginFrame();
    const std::vector<DrawItem>& items = order_.items(engine);
    // What lies under an opaque picture that fills the window is not drawn: without a graphics
    // card every pixel of it would be paid for.
    const auto hider = std::find_if(items.rbegin(), items.rend(),
                                    [this](const DrawItem& item) { return hidesWindow(item); });
    const auto first = hider == items.rend() ? items.begin() : std::prev(hider.base());
    // Under such a picture a clear would only be paid for and painted over.
    const bool clears = hider == items.rend() || !opaqueFill_;
    // Only a frame drawn in one pass, with nothing drawn over it afterwards, shows no more than
    // its looks, and can be kept to the parts that changed.
    const bool plain = !hasSides_ && order_.postProcesses().empty();
    const bool keepsToParts = bufferAge > 0 && plain;
    if (clears && !keepsToParts) {
        clearWindow();
    }
    std::for_each(items.begin(), first, [this](const DrawItem& item) { keepPictures(item); });
    preparation_.add(engine.takeNodesToPrepare());
    // What is shown comes first, but a window with sides submits calls as it goes, and nothing may
    // go into a page after the frame has drawn from it.
    if (hasSides_) {
        preparation_.advance(worldToPixels_);
    }
    // What each shows, and so what changed, comes first, so that only what meets a change is
    // painted.
    damage_.begin();
    shown_.clear();
    for (const DrawItem& item : std::span(first, items.end())) {
        if (const std::optional<Shown> each = shown(item)) {
            shown_.push_back(*each);
            damage_.add(each->look);
        }
    }
    const bool everything = std::exchange(forgets_, false) || !lastWasSharp || !lastWasPlain_;
    lastWasPlain_ = plain;
    const auto areas = damage_.finish(window_, keepsToParts ? bufferAge : 0, everything);
    for (const Shown& each : shown_) {
        if (!areas || meetsAny(each.look.reach, *areas)) {
            paint(each);
        } else {
            // It shows again as soon as something over it changes.
            painter_.keep(each.item->graphic->mesh(), each.placement.toPixels);
        }
    }
    if (!hasSides_) {
        preparation_.advance(worldToPixels_);
    }
    if (keepsToParts) {
        submit(areas, clears);
    } else {
        batch_.submit();
        drawnShare_ = 1;
    }
    for (const PostProcess* pass : order_.postProcesses()) {
        applyPostProcess(*pass);
    }
    keepInCanvas(false);
}

void Renderer::submit(const Areas& areas, bool clears) {
    if (!areas) {
        if (clears) {
            clearWindow();
        }
        batch_.submit();
        drawnShare_ = 1;
        return;
    }
    drawnShare_ = static_cast<double>(pixelsIn(*areas)) /
                  (static_cast<double>(window_.width) * window_.height);
    batch_.submit(*areas, [this, clears](const PixelArea& /*area*/) {
        if (clears) {
            clearWindow();
        }
    });
}

void Renderer::clearWindow() {
    glClearColor(kLetterbox.r, kLetterbox.g, kLetterbox.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::beginFrame() {
    const Viewport viewport(window_);
    const PixelSize size = viewport.size();
    glViewport(0, 0, window_.width, window_.height);
    // Only what bleeds is drawn beside the canvas of a wide window.
    glScissor(viewport.left(), 0, size.width, size.height);
    hasSides_ = viewport.left() > 0;
    inCanvas_ = false;

    const Vec2 middle(static_cast<float>(viewport.left()) + static_cast<float>(size.width) / 2,
                      static_cast<float>(size.height) / 2);
    worldToPixels_ = stretching(middle, Vec2(viewport.pixelsPerUnit()));
    textures_.beginFrame();
    batch_.begin(window_);
    stencilIsOpen_ = buildStencil(nullptr);
}

bool Renderer::hidesWindow(const DrawItem& item) {
    // Only a picture is asked for its mesh here, since a label's costs its shaping.
    auto* image = dynamic_cast<Image*>(item.graphic);
    if (!image) {
        return false;
    }
    const Node& node = image->node();
    const Transform toPixels = worldToPixels_ * node.worldTransform();
    if (item.alpha < 1 || item.clip || image->material() || toPixels.isFlat() ||
        (hasSides_ && !Bleed::reaches(node))) {
        return false;
    }
    const Mesh& mesh = image->mesh();
    if (mesh.quadCount() != 1 || mesh.paints[0].glyph.font ||
        std::ranges::any_of(mesh.vertices,
                            [](const Vertex& vertex) { return vertex.color.a < 1; })) {
        return false;
    }
    const Sprite& sprite = mesh.paints[0].sprite;
    return (!sprite || textures_.isOpaque(sprite)) && holdsWindow(mesh.quad(0), toPixels, window_);
}

void Renderer::keepPictures(const DrawItem& item) {
    // A label's mesh would cost its shaping, and glyphs share their pages with much else.
    if (dynamic_cast<const Text*>(item.graphic)) {
        return;
    }
    painter_.keep(item.graphic->mesh(), worldToPixels_ * item.graphic->node().worldTransform());
}

void Renderer::keepInCanvas(bool inCanvas) {
    if (hasSides_ && inCanvas != inCanvas_) {
        batch_.submit();
        inCanvas_ = inCanvas;
        (inCanvas ? glEnable : glDisable)(GL_SCISSOR_TEST);
    }
}

std::optional<Renderer::Shown> Renderer::shown(const DrawItem& item) {
    Graphic& graphic = *item.graphic;
    const Node& node = graphic.node();
    if (item.alpha <= 0 || graphic.alpha() <= 0 || node.worldTransform().isFlat()) {
        return std::nullopt;
    }
    if (item.clip != stencilOf_) {
        stencilIsOpen_ = buildStencil(item.clip);
    }
    if (!stencilIsOpen_) {
        return std::nullopt;
    }
    Placement placement{worldToPixels_ * node.worldTransform(), item.alpha,
                        graphic.material().get()};
    if (isLabelOutOfSight(graphic, placement.toPixels, stencil_)) {
        return std::nullopt;
    }
    if (placement.material && node.parent()) {
        placement.toPlace = (worldToPixels_ * node.parent()->worldTransform()).inverse();
    }
    const Mesh& mesh = graphic.mesh();
    return Shown{.item = &item,
                 .placement = placement,
                 .look = {.graphic = &graphic,
                          .meshStamp = graphic.meshStamp(),
                          .toPixels = placement.toPixels,
                          .alpha = item.alpha,
                          .clip = clipLook_,
                          .material = placement.material,
                          .materialStamp = placement.material ? placement.material->stamp() : 0,
                          .toPlace = placement.toPlace,
                          .reach = reachOf(mesh, placement.toPixels, clipBounds_)}};
}

void Renderer::paint(const Shown& shown) {
    const DrawItem& item = *shown.item;
    if (item.clip != stencilOf_) {
        stencilIsOpen_ = buildStencil(item.clip);
    }
    keepInCanvas(!Bleed::reaches(item.graphic->node()));
    painter_.paint(item.graphic->mesh(), shown.placement, stencil_);
}

void Renderer::applyPostProcess(const PostProcess& pass) {
    keepInCanvas(false);
    Atlas scratch;
    const Region copy = scratch.addFrameCopy(0, window_);
    const Quad screen = makeQuad({{0, 0}, Vec2(window_.width, window_.height)}, kWhite);
    painter_.paint(screen, copy,
                   {.material = pass.material(), .toPlace = worldToPixels_.inverse()});
    batch_.submit();
}

bool Renderer::buildStencil(const RectClip* innermost) {
    stencilOf_ = innermost;
    stencil_.sides.clear();
    stencil_.mask = {};
    clipLook_ = 14695981039346656037ULL;
    clipBounds_ = {{0, 0}, Vec2(window_.width, window_.height)};
    for (const RectClip* clip = innermost; clip; clip = clip->outer()) {
        const Transform toPixels = worldToPixels_ * clip->node().worldTransform();
        const Rect rect = clip->node().rect();
        for (const Vec2 point :
             {toPixels.xAxis, toPixels.yAxis, toPixels.origin, rect.min, rect.max}) {
            mixInto(clipLook_, point);
        }
        mixInto(clipLook_, reinterpret_cast<std::uintptr_t>(clip));
        const Rect inPixels = boundsOf(rect, toPixels);
        clipBounds_ = {glm::max(clipBounds_.min, inPixels.min),
                       glm::min(clipBounds_.max, inPixels.max)};
        mixInto(clipLook_, reinterpret_cast<std::uintptr_t>(clip->sprite().identity()));
        if (toPixels.isFlat() || rect.width() <= 0 || rect.height() <= 0) {
            return false;
        }
        std::ranges::copy(sidesOf(rect, toPixels), std::back_inserter(stencil_.sides));
        if (clip->sprite() && stencil_.mask.texture == 0 && !applyMask(*clip, toPixels)) {
            return false;
        }
    }
    return true;
}

bool Renderer::applyMask(const RectClip& mask, const Transform& toPixels) {
    const Rect rect = mask.node().rect();
    const Transform uvToPixels = toPixels * stretching(rect.min, rect.size());
    stencil_.mask = textures_.find(mask.sprite(), resolutionOfMask(rect, mask.sprite(), toPixels));
    stencil_.toMask = stretching(stencil_.mask.origin, stencil_.mask.extent) * uvToPixels.inverse();
    return stencil_.mask.texture != 0;
}

void Renderer::setOpaqueFill(bool on) {
    opaqueFill_ = on;
    painter_.setOpaqueFill(on);
}

Bitmap Renderer::readBack() const {
    Bitmap frame(window_);
    glReadPixels(0, 0, window_.width, window_.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.row(0));
    frame.flipVertically();
    return frame;
}

} // namespace vialmix
