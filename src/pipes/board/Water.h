#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "rules/Tube.h"

namespace vialmix {

class Image;
class PipeManager;

/// One run of water: units of one colour that lie on each other. `Count` changes at once, and the
/// height of its node catches up through tweens.
class Water : public Behaviour {
public:
    static constexpr const char* kTag = "Water";

    explicit Water(const PipeManager& board) : board_(board) {}

    Image* image = nullptr;
    /// Reaches under the next run, so that no seam opens between the two.
    Image* Lower = nullptr;
    /// The light band under the surface.
    Image* gleam = nullptr;
    /// From the bottom, one for each unit.
    std::array<Image*, kTubeCapacity> emblems{};

    vialmix::Color Color;
    int Count = 0;
    /// The colour number, from 1.
    int Type = 0;

    void SetColor(vialmix::Color color);
    void SetType(int type);
    void SetCount(int count);
    /// Ends the running change. The tween brings the height to the new count.
    Tween ChangeCount(int delta, float seconds);
    Tween ChangeHeight(float height, float seconds);
    float GetHeight() const;
    void UpdateWaterHeight();
    /// The height of `Count` units.
    float restingHeight() const;

    /// Shows the emblem of each unit that has filled, as strongly as `strength` (0 to 1) says.
    void showEmblems(float strength);
    /// `height` 0 is for a run that lies under another.
    void showGleam(float height) const;

private:
    void onWake() override;

    const PipeManager& board_;
    Tween recievingSq;
};

} // namespace vialmix
