#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace vialmix {

class BottlePlaces;

/// What taps on bottles mean: select, put back, move, or select another instead. Bottles are named
/// by their places. It keeps the marks of the second tutorial in step.
class TapSelection : public Behaviour {
public:
    std::optional<int> selectBottle;

    /// Takes the clicks of the button on each place.
    void listenTo(const BottlePlaces& places);
    void ClickBottle(int index);
    /// Puts back whatever is lifted and hides all marks.
    void deselect();
    /// The player's switch for the marks, in the settings.
    static bool openHint();
    /// Hides the marks of the bottles that can take the lifted colour.
    virtual void HideAllHint() = 0;

protected:
    virtual bool canLift(int index) const = 0;
    /// `selectBottle` is already set. `afterRefusal`: the tap was meant as the target of a move.
    virtual void lift(bool afterRefusal) = 0;
    virtual void putBack() = 0;
    /// Starts the move from `selectBottle`, if the rule allows it.
    virtual bool TryMoveBall(int targetBottle) = 0;
};

} // namespace vialmix
