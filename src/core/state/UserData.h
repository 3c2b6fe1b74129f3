#pragma once

#include "core/state/Boosters.h"

namespace vialmix {

/// The water scene's player record.
class UserData {
public:
    /// The current level. Its home is the encrypted store: it is read once and written through.
    int Level() const;
    void SetLevel(int value);

    /// Extra pipes owned: the same number as the ball scene's extra bottles.
    int AddPipe() const;
    void SetAddPipe(int count);

    /// Undos left in this level; not saved.
    int Undo = kUndosPerLevel;
    /// Progress towards the end screen's gift, from 0 to 1.
    float GiftPercent = 0;
    int Coins = 0;
    /// The player has answered the review prompt.
    bool Reviewed = false;
    bool DCUnlocked = false;
    bool NewPlayer = true;

    bool operator==(const UserData&) const = default;

private:
    static constexpr int kNotRead = -1;

    mutable int level = kNotRead;
};

} // namespace vialmix
