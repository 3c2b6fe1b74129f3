#pragma once

#include "engine/widgets/DrawState.h"
#include "engine/widgets/Visual.h"

namespace vialmix {

/// Fades a subtree, or switches its taps off, as a whole.
class CanvasGroup : public Visual {
public:
    /// Multiplies the alpha of every graphic. It has no effect on taps.
    float alpha() const { return alpha_; }
    CanvasGroup& setAlpha(float alpha) {
        setInherited(alpha_, alpha);
        return *this;
    }

    /// When false, taps pass through the subtree.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    CanvasGroup& setBlocksRaycasts(bool blocks) {
        setInherited(blocksRaycasts_, blocks);
        return *this;
    }

    /// When false, the controls of the subtree still catch taps but do not answer them.
    bool interactable() const { return interactable_; }
    CanvasGroup& setInteractable(bool interactable) {
        setInherited(interactable_, interactable);
        return *this;
    }

    void passDown(DrawState& state) const override {
        state.alpha *= alpha_;
        state.blocksRaycasts &= blocksRaycasts_;
        state.interactable &= interactable_;
    }

private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

} // namespace vialmix
