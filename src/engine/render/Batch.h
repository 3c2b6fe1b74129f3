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
    /// The picture's texture slot, the mask's, and 1 when there is a mask. Set by the batch.
    std::array<std::uint8_t, 4> slots;
};

/// Gathers polygons into as few draw calls as their order allows, and holds the calls back until
/// `submit`. So every picture and glyph that a frame adds to the atlas is uploaded before its first
/// draw: changing a texture that queued drawing reads makes a driver wait for that drawing, or copy
/// the texture.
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
        std::vector<unsigned> textures;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    bool hasSlotsFor(unsigned picture, unsigned mask) const;
    std::uint8_t slotOf(unsigned texture);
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
    std::vector<unsigned> textures_;
    ShaderNeeds needs_;
    bool drawsLargePicture_ = false;
    std::array<std::uint8_t, 4> slots_{};
    int drawCalls_ = 0;
};

} // namespace vialmix
