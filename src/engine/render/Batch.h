#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Atlas.h"
#include "engine/render/Damage.h"
#include "engine/render/Shaders.h"

namespace vialmix {

/// A vertex as the shaders take it.
struct BatchVertex {
    /// Pixels from the bottom left of the viewport.
    Vec2 position;
    Vec2 uv;
    Vec2 maskUv;
    Vec2 place;
    Vec2 uv1;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
    /// The first is 255 where the call's mask applies. The others keep vertices aligned. Set by
    /// the batch.
    std::array<std::uint8_t, 4> masked;
};

/// Gathers polygons into as few draw calls as their order allows, and holds the calls back until
/// `submit`. A call samples one texture, and one more for masks: where pixels are not shaded by a
/// graphics card, a call that could sample several would pay for all of them in every pixel. A
/// polygon joins an earlier call with its textures when nothing that was added since overlaps it,
/// since a change of textures between calls costs a software driver more than a small call does.
/// Holding the calls back also means that every picture and glyph that a frame adds to the atlas is
/// uploaded before its first draw: changing a texture that queued drawing reads makes a driver wait
/// for that drawing, or copy the texture.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void begin(PixelSize viewport);
    /// Sets how the polygons that follow are filled. A mask without a texture is no mask. Opaque
    /// polygons replace what lies under them rather than blend with it, which spares a software
    /// driver the read of every pixel below; they go to calls of their own.
    void select(const Region& picture, const Region& mask, const Material* material,
                bool opaque = false);
    /// A convex polygon.
    void add(std::span<const BatchVertex> corners);
    /// Draws all the calls since `begin`, or since the last submission.
    void submit();
    /// The same, once in each area and clipped to it, each time after `prepare` of the area. A
    /// call is left out of an area that none of its polygons reaches.
    void submit(std::span<const PixelArea> areas,
                const std::function<void(const PixelArea&)>& prepare);

    /// Since `begin`.
    int drawCalls() const { return drawCalls_; }
    /// What the calls keep for the frames to come.
    std::size_t bytesHeld() const;

private:
    /// What a call is drawn with.
    struct Key {
        unsigned picture = 0;
        /// 0 for none. A call with a mask also takes polygons without one.
        unsigned mask = 0;
        const Material* material = nullptr;
        bool largePicture = false;
        bool opaque = false;
    };
    /// A draw call, waiting. Its indices count from its first vertex.
    struct Call {
        Key key;
        std::vector<BatchVertex> vertices;
        std::vector<std::uint16_t> indices;
        /// Around each polygon, and around them all.
        std::vector<Rect> bounds;
        Rect reach;
        /// Where they lie in the buffers, once the call is submitted.
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        /// The most that it took since the last trim.
        std::size_t mostVertices = 0;
    };

    /// The call that a polygon within `bounds` goes to, opened if there is none.
    Call& callFor(const Rect& bounds, std::size_t corners);
    static bool takes(const Key& call, const Key& polygon);
    static bool overlaps(const Call& call, const Rect& bounds);
    /// Puts this frame's calls into the buffers.
    void upload();
    void drawAll(const PixelArea* area);
    void draw(const Call& call);
    void trim();

    Shaders shaders_;
    std::array<unsigned, 2> buffers_{};
    PixelSize viewport_;
    /// The first `callCount_` are this frame's.
    std::vector<Call> calls_;
    std::size_t callCount_ = 0;
    /// Since the last trim.
    std::size_t mostCalls_ = 0;
    int framesSinceTrim_ = 0;
    Key selected_;
    std::array<std::uint8_t, 4> masked_{};
    int drawCalls_ = 0;
};

} // namespace vialmix
