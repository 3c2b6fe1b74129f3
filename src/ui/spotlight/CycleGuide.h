#pragma once

#include "ui/spotlight/BaseGuide.h"

namespace vialmix {

/// A round hole through the corners of its target.
class CycleGuide : public BaseGuide {
public:
    /// The mask's material for this shape.
    static std::shared_ptr<Material> makeMaterial();

    void Guide(const Canvas& canvas, const Node* target, TranslateType translateType,
               float centertime) override;
    void Guide(const Canvas& canvas, const Node* target, float scal, float time,
               TranslateType translateType, float centertime) override;

private:
    void onUpdate(float dt) override;

    /// The radius at which the growing starts.
    float m_currentRadiu = 0;
    float m_radius = 0;
};

} // namespace vialmix
