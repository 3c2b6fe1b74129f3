#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;
class Text;

/// Keeps the player's stored name in the text of its node, or in its image the world list's flag
/// of the avatar they wear.
class PlayerNameTxt : public Behaviour {
public:
    bool isName = false;

private:
    void onEnable() override;
    void onUpdate(float dt) override;

    Text* txt = nullptr;
    Image* img = nullptr;
};

} // namespace vialmix
