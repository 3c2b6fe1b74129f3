#pragma once

#include "ballsort/shared/MoveChannels.h"
#include "engine/tween/Tween.h"
#include "rules/Tube.h"

namespace vialmix {

class Bottle_Water;
class WaterBoard;

/// Shows a move as a pour: travel, tilt, stream, settle and return.
class WaterPours final : public MoveChannels {
public:
    explicit WaterPours(WaterBoard& board) : board_(board) {}

private:
    /// What one pour keeps from its start to its end.
    struct Pour {
        Bottle_Water* origin;
        Bottle_Water* target;
        int moveCount;
        /// The water of the origin before the pour, and of the target after it.
        Tube poured;
        Tube received;
        /// The pivot that tilts.
        Node* bottleTransform_rt;
        /// The tilts at which the stream begins and ends.
        float firstTilt;
        float lastTilt;

        int layersLeft() const { return poured.size() - moveCount; }
        void tiltTo(float tilt, float layers) const;
    };

    void play(int channel, const MoveSave& move, bool isUndo) override;
    Tween animate(const Pour& pour, Vec2 stop);
    Tween turn(const Pour& pour, float from, float to, int layers, float seconds);
    Tween flow(const Pour& pour);
    static void openStream(const Pour& pour);
    static void land(const Pour& pour);
    void finish(int channel, const Pour& pour);

    WaterBoard& board_;
};

} // namespace vialmix
