#pragma once

#include <span>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class InputField;
class LvEditorBall;

/// One bottle in the editor.
class LveditorBottle : public Behaviour {
public:
    /// What an empty input stands for.
    static constexpr int kNoFlips = 0;
    static constexpr int kAnyColour = -1;

    /// Every bottle in use empties that input, and shows it while the editor is in its mode.
    static inline Signal<> UpdateFlip;
    static inline Signal<> UpdateOne;

    /// From the top place down.
    std::vector<LvEditorBall*> balls;
    /// The bottle's flip count and its one-colour restriction.
    InputField* flip = nullptr;
    InputField* one = nullptr;

    /// Bottom first, as in a level file: 0 for an empty place, or a colour from 1.
    std::vector<int> cells() const;
    void paint(std::span<const int> cells) const;
    void clear() const;

    /// Names the places for scripts: "Ball3_1" is the bottom of bottle number 3.
    void setNumber(int number) const;

private:
    void onEnable() override;
    void onDisable() override;
    void resetFlip() const;
    void resetOne() const;
};

} // namespace vialmix
