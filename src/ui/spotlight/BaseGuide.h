#pragma once

#include <array>
#include <memory>

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Canvas;
class Material;

enum class TranslateType {
    Direct, ///< The hole jumps to its new centre.
    Slowly, ///< It glides there.
};

/// A shape of the spotlight's hole. It draws nothing: it writes the hole's place and size, in the
/// canvas's local coordinates, into the material of the image on its own node.
class BaseGuide : public Behaviour {
public:
    /// Puts the hole around `target` at its full size. Without a target it covers any screen.
    virtual void Guide(const Canvas& canvas, const Node* target, TranslateType translateType,
                       float centertime);
    /// The same, but the hole starts at `scal` of its size and grows for `time` seconds.
    virtual void Guide(const Canvas& canvas, const Node* target, float scal, float time,
                       TranslateType translateType, float centertime) = 0;

    /// Where the hole is now; zero before the first `Guide`.
    Vec2 Center() const;

    static Vec2 WorldToScreenPoint(const Canvas& canvas, Vec2 worldPos);

protected:
    void onUpdate(float dt) override;
    void startScaling(float time);
    /// Of the target, along the canvas's axes.
    Vec2 targetSize() const;

    /// From 0 to 1 while `m_isScaling`.
    float m_scaltimer = 0;
    bool m_isScaling = false;
    std::shared_ptr<Material> m_material;

private:
    void writeCenter(Vec2 center);

    float m_scalTime = 1;
    float m_centertimer = 0;
    float m_centerTime = 1;
    bool m_isMoving = false;
    Vec2 m_startCenter{0, 0};
    Vec2 m_center{0, 0};
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> m_targetCorners{};
};

} // namespace vialmix
