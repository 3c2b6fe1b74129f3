#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;

/// One shooting star. It removes itself at the end of its flight, or when the sky is hidden.
class ActBg_1_Star : public Behaviour {
public:
    Image* img = nullptr;

    void Fly();

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vialmix
