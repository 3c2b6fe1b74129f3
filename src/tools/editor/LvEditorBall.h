#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;
class LvEditorSpriteCtr;

/// One place of a bottle in the editor.
class LvEditorBall : public Behaviour {
public:
    const LvEditorSpriteCtr* spriteCtr = nullptr;
    Image* img = nullptr;
    /// Shown while the place waits for a colour or for its partner in a swap.
    Node* halo = nullptr;

    /// 0 for an empty place, or a colour from 1 to 12.
    int Count() const { return count; }
    /// Also marks the level unsaved.
    void SetCount(int colour);

    /// The place was tapped.
    void Btn();

private:
    void onUpdate(float dt) override;

    int count = 0;
};

} // namespace vialmix
