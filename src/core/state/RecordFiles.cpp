/*
 * Converts the game's records to and from JSON. `loadRecord` hands `saveFiles()` a callback that
 * picks the `read` overload for the record's type and fills a default record; each `saveRecord`
 * builds the matching object and passes it on under the same `recordName`. Field names must
 * therefore agree between a reader and its writer. `NormalSave` and `DailyChallengeSave` have a
 * reader but no writer.
 */
#include "core/state/RecordFiles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/DailyChallengeData.h"
#include "core/state/NormalSave.h"
#include "core/state/SettingsData.h"
#include "core/state/ShopData.h"
#include "core/state/UserData.h"
#include "platform/SaveFiles.h"

namespace vialmix {

namespace {

using Json = nlohmann::json;

// Reading. A missing field keeps its default and a number is brought into its range. A field of
// another type throws, which marks the file as damaged.

/// Leaves room to add to a count without overflow.
constexpr int kHighestCount = 1'000'000'000;
constexpr int kMostDays = 31;
constexpr int kBestTrophy = 3;

// The clamp works on the double, before the cast, because casting a double beyond the range of int
// is undefined. 5e12 becomes 1000000000, -4 becomes 0 with the default limits, and 2.7 is cut to
// 2.
int toInt(const Json& value, int low = 0, int high = kHighestCount) {
    return static_cast<int>(std::clamp<double>(value.get<double>(), low, high));
}

// An absent key leaves the field untouched, without clamping it; a null counts as another type and
// throws.
void read(const Json& json, const char* key, int& field, int low = 0, int high = kHighestCount) {
    if (json.contains(key)) {
        field = toInt(json[key], low, high);
    }
}

void read(const Json& json, const char* key, bool& field) {
    field = json.value(key, field);
}

// A missing key gives an empty object, so the loops over it do nothing.
Json::object_t entriesOf(const Json& json, const char* key) {
    return json.value(key, Json::object_t());
}

// Goes through the ids that the record already holds, not those in the file: a saved id that the
// record lacks is ignored, and a record id that the file lacks becomes locked. When the whole key
// is missing, the record's own flags stay.
template <class Item>
void readItems(const Json& json, const char* key, std::map<int, Item>& items) {
    if (!json.contains(key)) {
        return;
    }
    const Json saved = entriesOf(json, key);
    for (auto& [id, item] : items) {
        item.unlocked = saved.value(std::to_string(id), Json::object()).value("unlocked", false);
    }
}

void read(const Json& json, UserData& user) {
    user.GiftPercent = static_cast<float>(std::clamp(json.value("GiftPercent", 0.0), 0.0, 1.0));
    read(json, "Coins", user.Coins);
    read(json, "Reviewed", user.Reviewed);
    read(json, "DCUnlocked", user.DCUnlocked);
    read(json, "NewPlayer", user.NewPlayer);
}

void read(const Json& json, SettingsData& settings) {
    read(json, "Sound", settings.Sound);
    read(json, "Vibration", settings.Vibration);
    // `Unset` is both the default and the lowest number accepted. A number from `kLanguageCount`
    // upwards also ends as `Unset` rather than being cast to an enum value without a language.
    int language = static_cast<int>(LanguageEnum::Unset);
    read(json, "CurrentLanguage", language, language);
    settings.CurrentLanguage =
        language < kLanguageCount ? static_cast<LanguageEnum>(language) : LanguageEnum::Unset;
}

void read(const Json& json, ShopData& shop) {
    // Only brought to zero or more here; `ShopData` itself replaces an id beyond its last
    // background.
    read(json, "CurrentBackground", shop.CurrentBackground);
    readItems(json, "pipeSkinDatas", shop.pipeSkinDatas);
    readItems(json, "backgroundDatas", shop.backgroundDatas);
}

void read(const Json& json, DailyChallengeData& daily) {
    read(json, "Bronze", daily.Bronze);
    read(json, "Silver", daily.Silver);
    read(json, "Golden", daily.Golden);
    for (const auto& [key, saved] : entriesOf(json, "monthsData")) {
        // Creates the entry on first mention, so fields that the file leaves out keep the defaults
        // of `DCMonthData`.
        DCMonthData& month = daily.monthsData[key];
        read(saved, "Wins", month.Wins, 0, kMostDays);
        read(saved, "Crowns", month.Crowns, 0, kMostDays);
        read(saved, "Trophies", month.Trophies, 0, kBestTrophy);
        read(saved, "TotalDays", month.TotalDays, 0, kMostDays);
    }
    for (const auto& [key, saved] : entriesOf(json, "daysData")) {
        DCDayData& day = daily.daysData[key];
        // These flags are numbers held to 0 or 1, so a saved 5 reads as 1.
        read(saved, "Passed", day.Passed, 0, 1);
        read(saved, "Unlocked", day.Unlocked, 0, 1);
        read(saved, "Crown", day.Crown, 0, 1);
    }
}

void read(const Json& json, NormalSave& game) {
    // The default level, -1, doubles as the lower limit; with the usual limit of 0, a saved -1
    // would turn into level 0.
    read(json, "level", game.level, game.level);
    read(json, "undoCount", game.undoCount);
    read(json, "addPipeOrNot", game.addPipeOrNot);
    // A missing list yields a null, which iterates as empty. Cells are appended in file order, so
    // the record must start with no cells.
    for (const Json& cell : json.value("ids", Json())) {
        game.ids.push_back(toInt(cell));
    }
    for (const Json& move : json.value("moves", Json())) {
        // `at` throws when a move lacks a field, so an incomplete move marks the file as damaged
        // instead of passing as a move with zeros.
        game.moves.emplace_back(toInt(move.at("from")), toInt(move.at("to")),
                                toInt(move.at("count")));
    }
}

void read(const Json& json, DailyChallengeSave& game) {
    // The cast selects the overload for the base; without it this function would call itself
    // without end.
    read(json, static_cast<NormalSave&>(game));
    read(json, "unlockedHint", game.unlockedHint);
    read(json, "timeLeft", game.timeLeft);
    read(json, "revived", game.revived);
    read(json, "maxMove", game.maxMove);
}

// Writing.

template <class Item>
Json itemsToJson(const std::map<int, Item>& items) {
    // Starts as an object so that an empty map is written as {} and not as null, which `entriesOf`
    // would refuse.
    Json json = Json::object();
    for (const auto& [id, item] : items) {
        // Reading finds an item by its key; the inner "id" is not read back.
        json[std::to_string(id)] = {{"id", id}, {"unlocked", item.unlocked}};
    }
    return json;
}

Json monthsToJson(const DailyChallengeData& daily) {
    Json json = Json::object();
    for (const auto& [key, month] : daily.monthsData) {
        json[key] = {{"Wins", month.Wins},
                     {"Crowns", month.Crowns},
                     {"Trophies", month.Trophies},
                     {"TotalDays", month.TotalDays}};
    }
    return json;
}

Json daysToJson(const DailyChallengeData& daily) {
    Json json = Json::object();
    for (const auto& [key, day] : daily.daysData) {
        json[key] = {{"Passed", day.Passed}, {"Unlocked", day.Unlocked}, {"Crown", day.Crown}};
    }
    return json;
}

} // namespace

template <class Record>
Record loadRecord() {
    Record record;
    const auto fill = [&record](const Json& json) { read(json, record); };
    if (!saveFiles().load(recordName<Record>(), fill)) {
        // A failed read may have filled some fields already, so a fresh record is returned instead
        // of `record`.
        return Record();
    }
    return record;
}

// The template's body is visible only in this source file, so a further record type needs its own
// line here to link.
template UserData loadRecord();
template SettingsData loadRecord();
template ShopData loadRecord();
template DailyChallengeData loadRecord();
template NormalSave loadRecord();
template DailyChallengeSave loadRecord();

// The language is stored as its number, so renumbering `LanguageEnum` would change what existing
// files mean.
void saveRecord(const SettingsData& record) {
    saveFiles().save(recordName<SettingsData>(),
                     {{"Sound", record.Sound},
                      {"Vibration", record.Vibration},
                      {"CurrentLanguage", static_cast<int>(record.CurrentLanguage)}});
}

// Picture paths and pivots are left out because `UpdateShopData` derives them from the ids. The
// current pipe skin belongs to `SkinCtr`.
void saveRecord(const ShopData& record) {
    saveFiles().save(recordName<ShopData>(),
                     {{"CurrentBackground", record.CurrentBackground},
                      {"pipeSkinDatas", itemsToJson(record.pipeSkinDatas)},
                      {"backgroundDatas", itemsToJson(record.backgroundDatas)}});
}

void saveRecord(const DailyChallengeData& record) {
    saveFiles().save(recordName<DailyChallengeData>(), {{"Bronze", record.Bronze},
                                                        {"Silver", record.Silver},
                                                        {"Golden", record.Golden},
                                                        {"monthsData", monthsToJson(record)},
                                                        {"daysData", daysToJson(record)}});
}

void saveRecord(const UserData& record) {
    saveFiles().save(recordName<UserData>(),
                     {{"GiftPercent", record.GiftPercent},
                      {"Coins", record.Coins},
                      {"Reviewed", record.Reviewed},
                      {"DCUnlocked", record.DCUnlocked},
                      {"NewPlayer", record.NewPlayer}},
                     SaveFiles::Kind::Wallet);
}

} // namespace vialmix
