#pragma once

#include <vector>

#include "core/skins/SkinPictures.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The editor's ball pictures: those of the first skin, whichever the player has chosen.
class LvEditorSpriteCtr : public Behaviour {
public:
    LvEditorSpriteCtr() {
        for (int colour = 0; colour < skinPictures::kColourCount; ++colour) {
            ballSprites.emplace_back(skinPictures::ball(0, colour));
        }
    }

    /// By colour, counted from 0.
    std::vector<Sprite> ballSprites;
};

} // namespace vialmix
