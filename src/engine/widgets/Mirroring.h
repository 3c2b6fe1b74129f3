#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Places its node as in a mirror while the labels read from right to left: its anchors, pivot and
/// position swap sides, a label on it aligns to the other side, a bar on it fills from the right,
/// and a picture that points, such as an arrow, turns round. Layouts mirror the order of their
/// children by themselves.
///
/// Code that later moves the node sideways works in the mirrored place.
class Mirroring : public Behaviour {
public:
    /// Takes the place that the current reading direction asks for.
    void follow();
    /// The node was placed anew as it stands when labels read from left to right.
    void placed();
    /// It turns round as well.
    void setPoints(bool points);
    bool mirrored() const { return mirrored_; }

private:
    void onEnable() override { follow(); }

    bool points_ = false;
    bool mirrored_ = false;
};

/// Whether the language of the labels reads from right to left.
bool readsRightToLeft();

/// Brings every mirrored place and every layout under `root` to the current reading direction.
void followReadingDirection(Node& root);

} // namespace vialmix
