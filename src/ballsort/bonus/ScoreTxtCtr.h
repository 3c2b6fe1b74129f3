#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Text;

/// The bonus level's score label, which counts up to the coins collected.
class ScoreTxtCtr : public Behaviour {
public:
    static inline Handle<ScoreTxtCtr> Instance;

    Text* txt = nullptr;
    /// The total that the label last settled on.
    int score = 0;

    void SetScore(int a);
    void UpdateScore();

private:
    void onEnable() override { Instance = this; }
    Routine countUp();
};

} // namespace vialmix
