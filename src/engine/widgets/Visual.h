#pragma once

#include <utility>

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Graphic;
struct DrawState;

/// A behaviour that has a say in the drawing order: a graphic, or something that its subtree
/// inherits.
class Visual : public Behaviour {
public:
    /// Changes what the graphics of this node and of all below it inherit.
    virtual void passDown(DrawState& /*state*/) const {}
    virtual Graphic* asGraphic() { return nullptr; }

protected:
    /// Sets a field that `passDown` reads.
    template <class T>
    void setInherited(T& field, T value) {
        if (std::exchange(field, value) != value) {
            inheritanceChanged();
        }
    }
    void requestRedraw() const;

private:
    void inheritanceChanged() const;
};

} // namespace vialmix
