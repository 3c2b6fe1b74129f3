#include "engine/render/Batch.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

#include <GLES2/gl2.h>

namespace vialmix {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    std::size_t offset;
};

constexpr std::array<Attribute, kAttributeNames.size()> kAttributes{{
    {2, GL_FLOAT, offsetof(BatchVertex, position)},
    {4, GL_FLOAT, offsetof(BatchVertex, uv)},
    {4, GL_FLOAT, offsetof(BatchVertex, place)},
    {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color)},
    {1, GL_UNSIGNED_BYTE, offsetof(BatchVertex, masked)},
}};

/// Calls that a polygon may pass over on its way to an earlier one with its textures, and how many
/// of their polygons it may be compared with. Beyond either it opens a call of its own.
constexpr std::size_t kCallsPassed = 8;
constexpr std::size_t kComparisons = 512;
/// Pixels beyond a polygon that its smoothed edges reach.
constexpr float kFringe = 1.5f;
constexpr std::size_t kMostVertices = std::numeric_limits<std::uint16_t>::max();
/// Frames between two looks at what the calls keep.
constexpr int kFramesBetweenTrims = 120;

Rect pixelBounds(std::span<const BatchVertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const BatchVertex& corner : corners) {
        bounds = bounds.including(corner.position);
    }
    return {bounds.min - kFringe, bounds.max + kFringe};
}

template <class T>
void reserve(GLenum target, std::size_t count) {
    glBufferData(target, static_cast<GLsizeiptr>(count * sizeof(T)), nullptr, GL_STREAM_DRAW);
}

template <class T>
void fill(GLenum target, std::size_t first, const std::vector<T>& data) {
    glBufferSubData(target, static_cast<GLintptr>(first * sizeof(T)),
                    static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data());
}

} // namespace

Batch::Batch() {
    glGenBuffers(2, buffers_.data());
}

Batch::~Batch() {
    glDeleteBuffers(2, buffers_.data());
}

void Batch::begin(PixelSize viewport) {
    viewport_ = viewport;
    drawCalls_ = 0;
    callCount_ = 0;
    if (++framesSinceTrim_ == kFramesBetweenTrims) {
        trim();
    }
}

void Batch::trim() {
    // Each call keeps the memory of the largest that its place in a frame ever took, so a long
    // session of many screens would keep the sum of them all. What the last frames did not need
    // goes back: the calls beyond the most that a frame made, and what a call holds beyond twice
    // the most that it took.
    framesSinceTrim_ = 0;
    calls_.resize(std::min(calls_.size(), mostCalls_));
    calls_.shrink_to_fit();
    for (Call& call : calls_) {
        if (call.vertices.capacity() > 2 * call.mostVertices) {
            call.vertices.clear();
            call.vertices.shrink_to_fit();
            call.indices.clear();
            call.indices.shrink_to_fit();
            call.bounds.clear();
            call.bounds.shrink_to_fit();
        }
        call.mostVertices = 0;
    }
    mostCalls_ = 0;
}

std::size_t Batch::bytesHeld() const {
    std::size_t bytes = calls_.capacity() * sizeof(Call);
    for (const Call& call : calls_) {
        bytes += call.vertices.capacity() * sizeof(BatchVertex) +
                 call.indices.capacity() * sizeof(std::uint16_t) +
                 call.bounds.capacity() * sizeof(Rect);
    }
    return bytes;
}

void Batch::select(const Region& picture, const Region& mask, const Material* material,
                   bool opaque) {
    selected_ = {picture.texture, mask.texture, material, picture.alone, opaque};
    masked_ = {static_cast<std::uint8_t>(mask.texture != 0 ? 255 : 0), 0, 0, 0};
}

bool Batch::takes(const Key& call, const Key& polygon) {
    // A large picture covers many pixels, so it is worth a call of its own with the plain shader.
    // A polygon without a mask can join a call that has one, as it is drawn with none.
    return call.picture == polygon.picture && call.material == polygon.material &&
           call.largePicture == polygon.largePicture && call.opaque == polygon.opaque &&
           (polygon.mask == 0 || call.mask == 0 || call.mask == polygon.mask);
}

bool Batch::overlaps(const Call& call, const Rect& bounds) {
    return call.reach.overlaps(bounds) && std::ranges::any_of(call.bounds, [&](const Rect& each) {
               return each.overlaps(bounds);
           });
}

Batch::Call& Batch::callFor(const Rect& bounds, std::size_t corners) {
    std::size_t compared = 0;
    for (std::size_t passed = 0; passed < std::min(kCallsPassed, callCount_); ++passed) {
        Call& call = calls_[callCount_ - 1 - passed];
        if (takes(call.key, selected_) && call.vertices.size() + corners <= kMostVertices) {
            call.key.mask = std::max(call.key.mask, selected_.mask);
            return call;
        }
        compared += call.bounds.size();
        if (compared > kComparisons || overlaps(call, bounds)) {
            break;
        }
    }
    // The calls of earlier frames keep their memory for the next.
    if (callCount_ == calls_.size()) {
        calls_.emplace_back();
    }
    Call& call = calls_[callCount_++];
    call.key = selected_;
    call.vertices.clear();
    call.indices.clear();
    call.bounds.clear();
    return call;
}

void Batch::add(std::span<const BatchVertex> corners) {
    const Rect bounds = pixelBounds(corners);
    Call& call = callFor(bounds, corners.size());
    const std::size_t first = call.vertices.size();
    for (const BatchVertex& corner : corners) {
        call.vertices.emplace_back(corner).masked = masked_;
    }
    for (std::size_t last = first + 2; last < call.vertices.size(); ++last) {
        for (const std::size_t index : {first, last - 1, last}) {
            call.indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
    call.reach = call.bounds.empty() ? bounds : call.reach.including(bounds);
    call.bounds.push_back(bounds);
}

void Batch::submit() {
    if (callCount_ == 0) {
        return;
    }
    upload();
    drawAll(nullptr);
    callCount_ = 0;
}

void Batch::submit(std::span<const PixelArea> areas,
                   const std::function<void(const PixelArea&)>& prepare) {
    if (callCount_ > 0) {
        upload();
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelArea& area : areas) {
        glScissor(area.left, area.bottom, area.width, area.height);
        prepare(area);
        drawAll(&area);
    }
    glDisable(GL_SCISSOR_TEST);
    callCount_ = 0;
}

void Batch::upload() {
    // One buffer for the calls, each call's indices counting from its own first vertex.
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (Call& call : std::span(calls_).first(callCount_)) {
        call.firstVertex = std::exchange(vertexCount, vertexCount + call.vertices.size());
        call.firstIndex = std::exchange(indexCount, indexCount + call.indices.size());
        call.mostVertices = std::max(call.mostVertices, call.vertices.size());
    }
    mostCalls_ = std::max(mostCalls_, callCount_);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    reserve<BatchVertex>(GL_ARRAY_BUFFER, vertexCount);
    reserve<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER, indexCount);
    for (const Call& call : std::span(calls_).first(callCount_)) {
        fill(GL_ARRAY_BUFFER, call.firstVertex, call.vertices);
        fill(GL_ELEMENT_ARRAY_BUFFER, call.firstIndex, call.indices);
    }
    for (GLuint location = 0; location < kAttributes.size(); ++location) {
        glEnableVertexAttribArray(location);
    }
}

void Batch::drawAll(const PixelArea* area) {
    std::optional<bool> blending;
    for (const Call& call : std::span(calls_).first(callCount_)) {
        if (area && !call.reach.overlaps(area->rect())) {
            continue;
        }
        if (blending != !call.key.opaque) {
            blending = !call.key.opaque;
            (*blending ? glEnable : glDisable)(GL_BLEND);
        }
        draw(call);
    }
}

void Batch::draw(const Call& call) {
    if (!shaders_.use({.masks = call.key.mask != 0, .material = call.key.material}, viewport_)) {
        return;
    }
    if (call.key.mask != 0) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, call.key.mask);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, call.key.picture);
    for (GLuint location = 0; location < kAttributes.size(); ++location) {
        const Attribute& attribute = kAttributes[location];
        const std::size_t offset = call.firstVertex * sizeof(BatchVertex) + attribute.offset;
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(BatchVertex), reinterpret_cast<const void*>(offset));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint16_t)));
    ++drawCalls_;
}

} // namespace vialmix
