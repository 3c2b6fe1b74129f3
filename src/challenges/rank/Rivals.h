#pragma once

#include <string>

#include "core/state/PlayerNames.h"

namespace vialmix {

/// The invented players of the world list. A place gets its picture and its name when they are
/// first asked for, and keeps them in the plain store.
class Rivals {
public:
    static constexpr const char* nameKey = "name_key_";
    static constexpr const char* ctyKey = "ctr_key_";
    /// The flags of the world list, which are also the players' own: one for each avatar.
    static constexpr int kPictureCount = 21;

    static std::string flagPicture(int index) { return "worldflags/" + std::to_string(index); }

    /// The picture of place `i`.
    static int GetCtr(int i);
    std::string GetName(int i);
    static void SetItemInfo(const std::string& rk, int ctr, const std::string& name);

private:
    std::string GenerateRandom() { return names_.GetRandomName(); }

    PlayerNames names_;
};

} // namespace vialmix
