#pragma once

#include <string>

namespace vialmix {

/// An item of one of the water scene's lists.
struct ItemData {
    int id = 0;
    bool unlocked = false;

    bool operator==(const ItemData&) const = default;
};

/// A pipe skin. Its pictures are given by name.
struct PipeSkinData : ItemData {
    std::string pipeSprite;
    /// Clips the water to the pipe's inside; its height sets the height of a unit.
    std::string maskSprite;
    /// The pivot of a pouring pipe: 0 is its left edge, 1 its right.
    float pourPivotX = 0;
};

/// A background. Its pictures are given by name.
struct BackgroundData : ItemData {
    std::string sprite;
    /// The small picture for lists and rewards.
    std::string coverSprite;
};

} // namespace vialmix
