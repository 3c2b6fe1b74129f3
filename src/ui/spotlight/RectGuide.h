#pragma once

#include "ui/spotlight/BaseGuide.h"

namespace vialmix {

/// A rectangular hole, a little larger than its target.
class RectGuide : public BaseGuide {
public:
    /// The mask's material for this shape.
    static std::shared_ptr<Material> makeMaterial();

    void Guide(const Canvas& canvas, const Node* target, TranslateType translateType,
               float centertime) override;
    void Guide(const Canvas& canvas, const Node* target, float scal, float time,
               TranslateType translateType, float centertime) override;

private:
    void onUpdate(float dt) override;
    void writeHalfSize(float width, float height);

    /// Half-extents: those at which the growing starts, and the full ones.
    float m_scalwidth = 0;
    float m_scalHeight = 0;
    float m_width = 0;
    float m_height = 0;
};

} // namespace vialmix
