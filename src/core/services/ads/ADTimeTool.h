#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The clock that callers consult before they ask for an interstitial.
class ADTimeTool : public Behaviour {
public:
    static inline Handle<ADTimeTool> instance;

    /// Set once a rewarded ad has been requested.
    bool doNotShowAd = false;
    /// Seconds of game time since it woke; never reset.
    float adTime = 0;
    float gameTime = 0;

    /// Whether the clock has run long enough for an interstitial request.
    static bool allowsInterstitial() { return instance && instance->adTime > kQuietSeconds; }

private:
    static constexpr float kQuietSeconds = 20;

    void onWake() override { instance = this; }
    void onUpdate(float dt) override {
        adTime += dt;
        gameTime += dt;
    }
};

} // namespace vialmix
