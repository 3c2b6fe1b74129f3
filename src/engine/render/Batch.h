#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Atlas.h"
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
/// graphics card, a call that could sample several would pay for all of them in every pixel. So
/// every picture and glyph that a frame adds to the atlas is uploaded before its first draw:
/// changing a texture that queued drawing reads makes a driver wait for that drawing, or copy the
/// texture.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void begin(PixelSize viewport);
    /// Sets how the polygons that follow are filled. A mask without a texture is no mask.
    void select(const Region& picture, const Region& mask, const Material* material);
    /// A convex polygon.
    void add(std::span<const BatchVertex> corners);
    /// Ends the call that is being gathered.
    void flush();
    /// Draws all the calls since `begin`, or since the last submission.
    void submit();

    /// Since `begin`.
    int drawCalls() const { return drawCalls_; }

private:
    /// A draw call, waiting. Its indices count from its first vertex.
    struct Call {
        ShaderNeeds needs;
        unsigned picture = 0;
        unsigned mask = 0;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    bool canJoin(const Region& picture, const Region& mask, const Material* material) const;
    /// Ends the call and opens the next with the same textures.
    void close();
    void clearCalls();
    void draw(const Call& call);

    Shaders shaders_;
    std::array<unsigned, 2> buffers_{};
    PixelSize viewport_;
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Call> calls_;
    /// Where the call being gathered begins.
    std::size_t firstVertex_ = 0;
    std::size_t firstIndex_ = 0;
    /// Of the call being gathered; 0 while it has none.
    unsigned picture_ = 0;
    unsigned mask_ = 0;
    ShaderNeeds needs_;
    bool drawsLargePicture_ = false;
    std::array<std::uint8_t, 4> masked_{};
    int drawCalls_ = 0;
};

} // namespace vialmix
