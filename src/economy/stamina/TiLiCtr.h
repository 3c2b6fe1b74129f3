#pragma once

#include "core/state/GameState.h"
#include "core/state/TIME.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Text;

/// The stamina clock. It refills `GameState::tili` by the wall clock, also for the time in which
/// the game was closed, and keeps the stamina labels up to date.
class TiLiCtr : public Behaviour {
public:
    static inline Handle<TiLiCtr> instance;
    static constexpr int kPointsPerAd = 5;

    /// Seconds for each point.
    int timePerSp = 600;
    int tiliMax = GameState::kMaxTili;
    /// The start of the running refill period.
    TIME saveTime;
    /// The time of the last tick.
    TIME nowTime;

    Text* waitRecoverTimeText = nullptr;
    Text* tiliText = nullptr;
    Text* waitRecoverTimeText2 = nullptr;
    Text* tiliText2 = nullptr;

    /// Set by the ad's reward; the next frame adds the points.
    bool isAdAddTili = false;

    void UseOneTili();
    void GetTiliByAd();

private:
    void onEnable() override;
    void onStart() override { startRoutine(tickEverySecond()); }
    void onUpdate(float dt) override;

    Routine tickEverySecond();
    void tick();
    void restartPeriod();
    void showCountdown(int elapsed);
    bool isFull() const { return GameState::tili() >= tiliMax; }
};

} // namespace vialmix
