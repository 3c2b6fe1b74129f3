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

/// Gathers polygons into as few draw calls as their order allows.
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
    /// Draws what has been gathered.
    void flush();

    /// Since `begin`.
    int drawCalls() const { return drawCalls_; }

private:
    bool hasSlotsFor(unsigned picture, unsigned mask) const;
    std::uint8_t slotOf(unsigned texture);
    void draw();

    Shaders shaders_;
    std::array<unsigned, 2> buffers_{};
    PixelSize viewport_;
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<unsigned> textures_;
    ShaderNeeds needs_;
    bool drawsLargePicture_ = false;
    std::array<std::uint8_t, 4> slots_{};
    int drawCalls_ = 0;
};

} // namespace vialmix
