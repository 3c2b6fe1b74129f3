#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class Bottle;
class Shake;
class Text;

/// What makes a bottle one of the kinds `flip` and `one`. No level asks for either, so their
/// markers are built only when a kind is set. The signals carry the number of a move, from 1.
class SpecialBottle final : public Behaviour {
public:
    /// That move, or its undo, has started: bottles that it will turn over take no more taps.
    static inline Signal<int> FlipCantSelect;
    /// That move has landed, or is about to be undone: those bottles turn over.
    static inline Signal<int> Flip;
    /// That many moves stand: each marker shows how many are left until its bottle turns.
    static inline Signal<int> FlipUpdateImg;

    SpecialBottle(Bottle& bottle, Shake& glass) : bottle_(bottle), glass_(glass) {}

    /// From now on the bottle reverses its contents after every `moves` moves.
    void SetFlip(int moves);
    /// From now on the bottle takes only that colour, counted from 0.
    void SetOne(int colour);
    /// Makes it a plain bottle again.
    void HideFlipAndOne();

    bool canSelect_flip() const { return pendingTurns_ == 0; }
    /// Whether a ball of that colour may come in now. A one-colour bottle shakes as it refuses.
    bool admit(int colour);

private:
    void onEnable() override;
    void onDisable() override;

    bool turnsAt(int move) const;
    void FlipCantSelectFuc(int move);
    void CheckFlip(int move);
    void FlipUpdateImgFuc(int movesMade);
    void turnOver();
    /// Faint balls of the accepted colour on every place.
    void SetOneBalls(Node& oneBallsObj) const;

    Bottle& bottle_;
    Shake& glass_;
    int flipCount = 1;
    int oneIndex = -1;
    int pendingTurns_ = 0;
    Handle<Node> flipObj;
    Handle<Text> flipTxt;
    Handle<Node> oneObj_father;
};

} // namespace vialmix
