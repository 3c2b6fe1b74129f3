#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The lists of level numbers that are played in a special way. It is made once for each launch,
/// and counts that launch.
class GameWhData : public Behaviour {
public:
    static inline Handle<GameWhData> instance;

    /// Developer mode.
    bool isTest = false;
    /// Question-mark levels, and those of the second question-mark test.
    std::vector<int> whData;
    std::vector<int> whData_ct;
    /// Levels with five and with three layers to a bottle, in the bottle pouring variant.
    std::vector<int> fiveData_A;
    std::vector<int> fiveData_B;
    std::vector<int> threeData;

    /// Reads the lists again, after the editor has changed one.
    void loadLists();

private:
    void onWake() override;
    void onEnable() override;
};

} // namespace vialmix
