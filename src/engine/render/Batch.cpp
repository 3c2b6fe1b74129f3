#include "engine/render/Batch.h"

#include <cstddef>
#include <limits>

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

template <class T>
void upload(GLenum target, const std::vector<T>& data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
                 GL_STREAM_DRAW);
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
    clearCalls();
}

void Batch::clearCalls() {
    vertices_.clear();
    indices_.clear();
    calls_.clear();
    firstVertex_ = 0;
    firstIndex_ = 0;
}

void Batch::select(const Region& picture, const Region& mask, const Material* material) {
    if (!canJoin(picture, mask, material)) {
        flush();
    }
    const bool masked = mask.texture != 0;
    picture_ = picture.texture;
    if (masked) {
        mask_ = mask.texture;
    }
    needs_.material = material;
    needs_.masks |= masked;
    drawsLargePicture_ = picture.alone;
    masked_ = {static_cast<std::uint8_t>(masked ? 255 : 0), 0, 0, 0};
}

bool Batch::canJoin(const Region& picture, const Region& mask, const Material* material) const {
    // A large picture covers many pixels, so it is worth a call of its own with the plain shader.
    // A polygon without a mask can join a call that has one, as it is drawn with none.
    return material == needs_.material && picture.alone == drawsLargePicture_ &&
           (picture_ == 0 || picture.texture == picture_) &&
           (mask.texture == 0 || mask_ == 0 || mask.texture == mask_);
}

void Batch::add(std::span<const BatchVertex> corners) {
    if (vertices_.size() + corners.size() - firstVertex_ >
        std::numeric_limits<std::uint16_t>::max()) {
        close();
    }
    const std::size_t first = vertices_.size() - firstVertex_;
    for (const BatchVertex& corner : corners) {
        vertices_.emplace_back(corner).masked = masked_;
    }
    for (std::size_t last = first + 2; last < vertices_.size() - firstVertex_; ++last) {
        for (const std::size_t index : {first, last - 1, last}) {
            indices_.push_back(static_cast<std::uint16_t>(index));
        }
    }
}

void Batch::flush() {
    close();
    picture_ = 0;
    mask_ = 0;
    needs_ = {};
}

void Batch::submit() {
    flush();
    if (!calls_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        upload(GL_ARRAY_BUFFER, vertices_);
        upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
        for (GLuint location = 0; location < kAttributes.size(); ++location) {
            glEnableVertexAttribArray(location);
        }
        for (const Call& call : calls_) {
            draw(call);
        }
    }
    clearCalls();
}

void Batch::close() {
    if (indices_.size() > firstIndex_) {
        calls_.push_back(
            {needs_, picture_, mask_, firstVertex_, firstIndex_, indices_.size() - firstIndex_});
    }
    firstVertex_ = vertices_.size();
    firstIndex_ = indices_.size();
}

void Batch::draw(const Call& call) {
    if (!shaders_.use(call.needs, viewport_)) {
        return;
    }
    if (call.mask != 0) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, call.mask);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, call.picture);
    for (GLuint location = 0; location < kAttributes.size(); ++location) {
        const Attribute& attribute = kAttributes[location];
        const std::size_t offset = call.firstVertex * sizeof(BatchVertex) + attribute.offset;
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(BatchVertex), reinterpret_cast<const void*>(offset));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint16_t)));
    ++drawCalls_;
}

} // namespace vialmix
