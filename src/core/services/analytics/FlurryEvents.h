#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Builds the analytics events of all scenes and sends each at once. It is made once and outlives
/// the scenes.
class FlurryEvents : public Behaviour {
public:
    static inline Handle<FlurryEvents> instance;

    /// The size of the screen in pixels, once for each install.
    void ScreenEvent();
    void RewardAdsEvent(const std::string& s);
    /// `s` is "Undo", "Addtube" or "Skip".
    void UseHintEvent(const std::string& s);
    void ShopEvent(const std::string& s, const std::string& num);
    void BattleEvents(const std::string& s);
    void CtWaterBtnEvent(bool isClose);
    void ClaimEvent_Show();
    void ClaimEvent_Claim();
    /// The bracket of the player's world rank, once for each bracket.
    void CtRankEvent(int rank);

    static void TestNoInternetEvent(const std::string& paramName);
    static void NoInternetDialogEvent(const std::string& paramValue);
    static void NetworkConnectEvent(bool available);
    static void NetworkUseableEvent(bool connectable);
    static void NewUserNetworkConnectEvent(bool available);
    /// `available` is 1 or 0; call it before the last launch's state is overwritten.
    static void NewUserNetworkConnectChangeEvent(int available);

    // These report to the A/B tests only.

    void LevelStartEvent();
    void LevelPassEvent(bool isCoin);
    void Retention_1_Event();
    void Retention_7_Event();

    // No event is defined for these.

    void GetBoostEvents(const std::string& /*boost*/, const std::string& /*way*/) {}
    void SkinOutEvent() {}
    void BuySkinEvent() {}

private:
    void onEnable() override { instance = this; }
};

} // namespace vialmix
