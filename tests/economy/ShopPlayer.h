#pragma once

#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "support/Player.h"

namespace vialmix {

/// High enough for the shop's button to show.
inline constexpr int kShopLevel = 7;

/// Whether that picture is on the screen, or under what covers the screen.
inline bool showsPicture(std::string_view name) {
    for (const Image* image : engine().scene().getAllInChildren<Image>()) {
        if (image->node().shown() && image->sprite().name() == name) {
            return true;
        }
    }
    return false;
}

} // namespace vialmix
