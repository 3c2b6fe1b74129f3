#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Button;

/// Five stars that light up to the tapped one, and stay lit for good once all five are.
class ReviewStarGroup : public Behaviour {
public:
    /// In order. Each has a descendant "Star", its lit picture.
    std::vector<Button*> stars;

    /// Counted from 0.
    void OnStarClick(int index);
    /// Lights the stars one after the other, then puts them all out.
    void OpenShow() { startRoutine(showOff()); }
    bool GiveFive() const { return giveFive; }

    /// The listener hears the index of every tapped star, also when the tap changes nothing.
    void AddStarClickListener(Callback<int> handler) { starClick.connect(std::move(handler)); }
    void RemoveStarClickListener(const Object* owner) { starClick.disconnect(owner); }

private:
    /// Moves the lit picture of one star.
    struct Animator {
        Node* star = nullptr;
        Tween motion;

        void show();
        void hide();
        void jumpTo(bool lit);
    };

    void onWake() override;
    void onStart() override { OpenShow(); }
    Routine showOff();

    std::vector<Animator> animators;
    /// The last lit star; -1 for none.
    int maxActiveIndex = -1;
    bool giveFive = false;
    Signal<int> starClick;
};

} // namespace vialmix
