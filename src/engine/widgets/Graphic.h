#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/widgets/Visual.h"

namespace vialmix {

class Material;

/// Something that is drawn in its node's rectangle.
class Graphic : public Visual {
public:
    /// Whether a tap goes to this graphic. It is asked only about points inside the rectangle.
    using TapFilter = std::function<bool(Vec2 worldPoint)>;

    /// The graphic takes taps, even when it is transparent, and hides them from what lies below.
    bool raycastTarget = false;
    TapFilter tapFilter;

    /// Multiplies the picture.
    Color color() const { return color_; }
    Graphic& setColor(Color color);
    float alpha() const { return color_.a; }
    Graphic& setAlpha(float alpha) { return setColor(color_.withAlpha(alpha)); }

    const std::shared_ptr<Material>& material() const { return material_; }
    Graphic& setMaterial(std::shared_ptr<Material> material);

    /// After the node's mesh effects. It is built again only when something has changed.
    const Mesh& mesh();
    /// Has the mesh built again before it is next drawn.
    void markDirty();
    /// Different for each mesh that any graphic has built, so that a frame can tell whether it
    /// draws the same mesh as the one before.
    std::uint64_t meshStamp() const { return meshStamp_; }

    Graphic* asGraphic() final { return this; }

protected:
    virtual void buildMesh(Mesh& mesh) = 0;
    /// Adds what mesh effects should not see, after they have run.
    virtual void finishMesh(Mesh& /*mesh*/) {}
    void onRectChanged() override { markDirty(); }

    /// Sets a field that the mesh depends on. Returns whether it changed.
    template <class T>
    bool change(T& field, T value) {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        markDirty();
        return true;
    }

private:
    Color color_;
    std::shared_ptr<Material> material_;
    Mesh mesh_;
    std::uint64_t meshStamp_ = 0;
    bool dirty_ = true;
};

/// Base of a kind of graphic. It keeps the kind's own type through a chain of setters.
template <class Self>
class GraphicOf : public Graphic {
public:
    Self& setColor(Color color) { return static_cast<Self&>(Graphic::setColor(color)); }
    Self& setAlpha(float alpha) { return static_cast<Self&>(Graphic::setAlpha(alpha)); }
    Self& setMaterial(std::shared_ptr<Material> material) {
        return static_cast<Self&>(Graphic::setMaterial(std::move(material)));
    }

protected:
    template <class T>
    Self& with(T& field, T value) {
        change(field, std::move(value));
        return static_cast<Self&>(*this);
    }
};

} // namespace vialmix
