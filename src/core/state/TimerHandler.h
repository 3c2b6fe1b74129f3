#pragma once

#include "core/state/MonoSingleton.h"

namespace vialmix {

/// Times the pipe level in play, in game time.
class TimerHandler : public MonoSingleton<TimerHandler> {
public:
    void StartTimer() {
        m_Time = 0;
        canTick = true;
    }

    void ResetTimer() {
        m_Time = 0;
        canTick = false;
    }

    void PauseTimer() { canTick = false; }

    /// In whole seconds.
    int TimerTime() const { return static_cast<int>(m_Time); }

private:
    void onUpdate(float dt) override {
        if (canTick) {
            m_Time += dt;
        }
    }

    float m_Time = 0;
    bool canTick = false;
};

} // namespace vialmix
