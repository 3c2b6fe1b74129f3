#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Water;
struct PourMotion;

/// Stacks a pipe's runs and keeps them level, standing on the lowest corner of the glass. The runs
/// are far wider than the pipe, and the mask on the parent node cuts them to its shape.
///
/// The pour's table of column scales suits a straight tube. To serve every glass, this node adds a
/// stretch of its own that holds the surface just over the lip for as long as the water flows.
class WaterColumn : public Behaviour {
public:
    /// `runs` are the pipe's, top first.
    explicit WaterColumn(const std::vector<Water*>& runs) : runs_(runs) {}

    /// The parent of the surface and the runs; the pour scales it.
    Node* waters = nullptr;
    /// Rides on the top run and is never stretched.
    Node* surface = nullptr;

    /// `lipInset` is the distance from the side of the mask to the lip, and `height` that of the
    /// runs when the pipe has tilted. The tween brings the surface to the lip by then.
    Tween leanToLip(const PourMotion& motion, float lipInset, float height, float seconds);
    void holdAtLip(bool hold) { atLip_ = hold; }
    Tween straighten(float seconds);
    void reset();

private:
    void onEnable() override { requestLayout(); }
    void onUpdate(float) override { requestLayout(); }
    void onLayout() override;

    float stackRuns();
    void standLevel();
    float stretchToLip(float angle, float height) const;

    const std::vector<Water*>& runs_;
    float cornerX_ = 0;
    float lipInset_ = 0;
    bool atLip_ = false;
};

} // namespace vialmix
