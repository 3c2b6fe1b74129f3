#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Image;

/// Each time its node is shown: grows an image from nothing, then fades it out and hides the node.
class FadingSelf : public Behaviour {
public:
    static constexpr float fadingTime = 0.5f;

    /// By default the image on its own node.
    Image* i = nullptr;
    bool isNeedBig = true;
    bool isNeedFading = true;

private:
    void onEnable() override;
    void onDisable() override { steps_.kill(); }

    /// The node's scale when it was first shown.
    std::optional<Vec2> restScale_;
    Sequence steps_;
};

} // namespace vialmix
