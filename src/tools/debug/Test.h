#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/Log.h"

namespace vialmix {

/// Writes two lines to the log, three seconds apart: a sign that starts and delayed calls run.
class Test : public Behaviour {
private:
    static constexpr float kDelay = 3;
    static constexpr TimerName kFucCall{"fuc"};

    void onStart() override {
        logError("Start");
        invoke(kFucCall, kDelay, &Test::fuc);
    }

    void fuc() { logError("fuc"); }
};

} // namespace vialmix
