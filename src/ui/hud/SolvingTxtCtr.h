#pragma once

#include "core/localisation/Phrase.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Writes a caption with one to three cycling dots into the text of its node.
class SolvingTxtCtr : public Behaviour {
public:
    explicit SolvingTxtCtr(Phrase wording) : solving(std::move(wording)) {}

    Phrase solving;

private:
    void onEnable() override { startRoutine(cycleDots()); }
    Routine cycleDots();
};

} // namespace vialmix
