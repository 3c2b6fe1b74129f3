#pragma once

#include "ui/theme/Slot.h"

namespace vialmix {

class Image;
class PlayerData_Battle;
class Text;

/// The widgets that show one battle profile.
struct ProfileLabels {
    Image* avatar = nullptr;
    Text* name = nullptr;
    Text* matches = nullptr;
    Text* winRate = nullptr;

    /// The avatar and the name alone.
    void showIdentity(const PlayerData_Battle& profile) const;
    void show(const PlayerData_Battle& profile) const;

    /// The avatar in a white ring.
    void addAvatar(Node& parent, Vec2 position, float diameter);
    void addName(Node& parent, const Slot& slot, float fontSize);
    /// The match count and the win rate side by side, each on a dark plate with its caption.
    void addRecord(Node& parent, const Slot& slot);
};

} // namespace vialmix
