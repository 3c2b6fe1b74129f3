/*
 * Gives the game one typed method for each analytics event, so that callers pass plain ids, counts
 * and texts and never spell an event name or key. The methods return nothing, so a caller cannot
 * learn what became of an event.
 */
#pragma once

#include <map>
#include <string>

#include "core/state/MonoSingleton.h"

namespace vialmix {

/// The water scene's analytics facade. Its sending is switched off: every event ends in `LogEvent`.
class FlurryManager : public MonoSingleton<FlurryManager> {
public:
    // Being a `std::map`, `Params` holds one value for each key and orders them by key, not in the
    // order in which the caller wrote them.
    void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& Params);
    void LogEvent(const std::string& eventName);

    void OnTotalExperiment(int groupId);
    void OnLevelStart(int level);
    void OnLevelEnd(int level, int bottleId, int backgroundId, int duration);
    void OnFreeGift(const std::string& result, int levelId);
    void OnRewardShow(const std::string& where);
    void OnOpenAdShow();
    void OnInterShow(const std::string& where, int levelId);
    void OnLevelRestart(int levelId, int duration);
    void OnPropsUse(const std::string& which, int levelId);
    void OnClickSetting();
    void OnClickShop();
    void OnChangeBottle(int bottleId);
    void OnBuyBottle(int bottleSum);
    void OnChangeBackground(int backgroundId);
    void OnBuyBackground(int backgroundSum);
    void OnClickDailyChallenge(int level);
    void OnDailyStart(const std::string& date);
    void OnClickTrophies();
    void OnDailyRestart(const std::string& date);
    // The daily counterpart of `OnPropsUse`, with a date in place of the level.
    void OnDailyPropsUse(const std::string& which, const std::string& date);
    void OnDailyEnd(const std::string& date, const std::string& result,
                    const std::string& failure_reason, int wins);
    void OnGetDailyTrophy(const std::string& which);
    void OnDailyRevive(const std::string& which, const std::string& date);
};

} // namespace vialmix
