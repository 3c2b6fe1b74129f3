/*
 * Turns game moments into a named event with text parameters and hands them to one of the two
 * `LogEvent` overloads. Both bodies are empty, so the chain ends there: nothing is stored, sent or
 * returned. No method reads or changes a member, so calls need no order among themselves. Event
 * names and parameter keys are spelled out only here, which makes this the place to keep them
 * consistent.
 */
#include "core/services/analytics/FlurryManager.h"

namespace vialmix {

// The parameters are unnamed because nothing reads them. Callers still build the whole map before
// the call, so an event costs its string conversions even though it is dropped.
void FlurryManager::LogEvent(const std::string&, const std::map<std::string, std::string>&) {}

void FlurryManager::LogEvent(const std::string&) {}

// Only group 0 is reported as "S". Every other number, a negative one included, becomes "A", so
// groups 1 and 2 cannot be told apart in the event.
void FlurryManager::OnTotalExperiment(int groupId) {
    LogEvent("TotalExperiment", {{"UIExperiment", groupId != 0 ? "A" : "S"}});
}

void FlurryManager::OnLevelStart(int level) {
    LogEvent("Level_Start", {{"level_idx", std::to_string(level)}});
}

// Numbers travel as decimal text, so level 12 becomes "12". The duration is passed on as given,
// without a check of its range or a conversion of its unit.
void FlurryManager::OnLevelEnd(int level, int bottleId, int backgroundId, int duration) {
    LogEvent("Level_End", {{"level_idx", std::to_string(level)},
                           {"bottle_id", std::to_string(bottleId)},
                           {"background_id", std::to_string(backgroundId)},
                           {"duration", std::to_string(duration)}});
}

void FlurryManager::OnFreeGift(const std::string& result, int levelId) {
    LogEvent("Free_Gift", {{"result", result}, {"level_idx", std::to_string(levelId)}});
}

void FlurryManager::OnRewardShow(const std::string& where) {
    LogEvent("Reward_Show", {{"where", where}});
}

void FlurryManager::OnOpenAdShow() {
    LogEvent("OpenAd_Show");
}

void FlurryManager::OnInterShow(const std::string& where, int levelId) {
    LogEvent("Inter_Show", {{"where", where}, {"level_idx", std::to_string(levelId)}});
}

void FlurryManager::OnLevelRestart(int levelId, int duration) {
    LogEvent("Level_Restart",
             {{"level_idx", std::to_string(levelId)}, {"duration", std::to_string(duration)}});
}

void FlurryManager::OnPropsUse(const std::string& which, int levelId) {
    LogEvent("Props_Use", {{"which", which}, {"level_idx", std::to_string(levelId)}});
}

void FlurryManager::OnClickSetting() {
    LogEvent("Click_Setting");
}

void FlurryManager::OnClickShop() {
    LogEvent("Click_Shop");
}

void FlurryManager::OnChangeBottle(int bottleId) {
    LogEvent("Change_Bottle", {{"bottle_id", std::to_string(bottleId)}});
}

// Carries a sum and no id, unlike `OnChangeBottle`, so this event alone does not tell which bottle
// it was.
void FlurryManager::OnBuyBottle(int bottleSum) {
    LogEvent("Buy_Bottle", {{"bottle_sum", std::to_string(bottleSum)}});
}

void FlurryManager::OnChangeBackground(int backgroundId) {
    LogEvent("Change_Background", {{"background_id", std::to_string(backgroundId)}});
}

void FlurryManager::OnBuyBackground(int backgroundSum) {
    LogEvent("Buy_Background", {{"background_sum", std::to_string(backgroundSum)}});
}

void FlurryManager::OnClickDailyChallenge(int level) {
    LogEvent("Click_DailyChallenge", {{"level_idx", std::to_string(level)}});
}

void FlurryManager::OnDailyStart(const std::string& date) {
    LogEvent("Daily_Start", {{"date", date}});
}

void FlurryManager::OnClickTrophies() {
    LogEvent("Click_Trophies");
}

void FlurryManager::OnDailyRestart(const std::string& date) {
    LogEvent("Daily_Restart", {{"date", date}});
}

// The daily events are keyed by the date text where `OnPropsUse` has a level number. The text is
// not parsed or reformatted, so callers must agree on one format.
void FlurryManager::OnDailyPropsUse(const std::string& which, const std::string& date) {
    LogEvent("Daily_Props_Use", {{"which", which}, {"date", date}});
}

// All four keys are present in every event. An empty `failure_reason` is passed on as an empty
// value and not left out.
void FlurryManager::OnDailyEnd(const std::string& date, const std::string& result,
                               const std::string& failure_reason, int wins) {
    LogEvent("Daily_End", {{"date", date},
                           {"result", result},
                           {"failure_reason", failure_reason},
                           {"wins", std::to_string(wins)}});
}

void FlurryManager::OnGetDailyTrophy(const std::string& which) {
    LogEvent("Daily_Trophies", {{"which", which}});
}

void FlurryManager::OnDailyRevive(const std::string& which, const std::string& date) {
    LogEvent("Daily_Revive", {{"which", which}, {"date", date}});
}

} // namespace vialmix
