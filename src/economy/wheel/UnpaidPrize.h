#pragma once

namespace vialmix {

/// A prize that has been won and has not reached the player yet. It is kept in the encrypted store
/// from the start of its spin, so that the next scene pays it should the game end in between.
struct UnpaidPrize {
    /// That of a `Prize`; 0 for none.
    int id = 0;
    int times = 1;
    /// What a gift box showed once its lid came off: the kind of `SpinActCtr::Gift` and the skin's
    /// id, both -1 before that. The next scene pays that gift and draws no other.
    int gift = -1;
    int skin = -1;

    static UnpaidPrize stored();
    void store() const;
    /// Call in the frame that pays it.
    static void forget() { UnpaidPrize{}.store(); }
};

} // namespace vialmix
