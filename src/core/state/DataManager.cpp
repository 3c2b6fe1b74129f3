/*
 * Loads the records as the node wakes, hands them out for changing in place and writes them back.
 * `saved_` mirrors what was last loaded or written: saveChanged compares against it and writes
 * only the records that differ, while saveAll writes everything, the SaveHandler's saves included,
 * and renews the mirror. Both do nothing while `CanSave` is false. Levels take a separate path
 * through readLevel and are not written back.
 */
#include "core/state/DataManager.h"

#include "core/state/GameState.h"
#include "core/state/LevelFiles.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "platform/SaveFiles.h"

namespace vialmix {

namespace {

constexpr int kLastLevelWithoutDot = 10;

template <class Record, class Copy>
void saveIfChanged(const Record& record, Copy& saved) {
    // The cast narrows the record to the part that is saved. For the daily challenge that is
    // DailyChallengeHistory, so selecting another date is no change in itself, but an entry newly
    // made in a map is.
    if (static_cast<const Copy&>(record) != saved) {
        saveRecord(record);
        saved = record;
    }
}

} // namespace

bool DataManager::ReadLevel(int level, bool isBattle) {
    // A battle takes its number from the stored battle level and ignores `level`.
    const LevelFile battleFile{kBattleLevels, GameState::battleLevel()};
    return readLevel(isBattle ? battleFile : pipeLevelFile(level), isBattle);
}

bool DataManager::ReadDailyChallengeLevel(int level) {
    return readLevel({kDailyLevels, level}, false);
}

bool DataManager::DotCanShow() {
    // The order matters: TodayData makes today's entry when it is missing, and up to level 10 the
    // first test stops before that.
    return UserData.Level() > kLastLevelWithoutDot && DailyChallengeData.TodayData().Passed == 0;
}

void DataManager::clearRecords() {
    // Must come first and stay off, or the next save would write the records in memory back to the
    // files deleted here.
    CanSave = false;
    saveFiles().remove(recordName<vialmix::UserData>());
    saveFiles().remove(recordName<vialmix::ShopData>());
    saveFiles().remove(recordName<vialmix::SettingsData>());
    saveFiles().remove(recordName<vialmix::DailyChallengeData>());
    UserData = {};
    SettingsData = {};
    DailyChallengeData.clear();
}

void DataManager::onWake() {
    MonoSingleton::onWake();
    SaveHandler = node().get<vialmix::SaveHandler>();
    load();
    // A second manager has loaded its own records by now. With saving off, its onDestroy cannot
    // write them over those of the manager in charge.
    if (Instance() != this) {
        CanSave = false;
        return;
    }
    saveFiles().beforeCommit = Callback<>(this, &DataManager::saveChanged);
    engine().quitting.connect(this, &DataManager::saveAll);
    engine().focusChanged.connect(this, [this](bool focused) {
        if (!focused) {
            saveAll();
        }
    });
}

void DataManager::onDestroy() {
    saveAll();
}

std::string DataManager::fileName(const std::string& record) {
    return SaveFiles::fileName(record);
}

void DataManager::load() {
    UserData = ReadData<vialmix::UserData>();
    SettingsData = ReadData<vialmix::SettingsData>();
    ShopData = ReadData<vialmix::ShopData>();
    DailyChallengeData = ReadData<vialmix::DailyChallengeData>();
    SaveHandler->NormalSave = ReadData<NormalSave>();
    SaveHandler->DailyChallengeSave = ReadData<DailyChallengeSave>();
    ShopData.UpdateShopData();
    // Taken after UpdateShopData, so what that call alters does not count as a change made by a
    // frame.
    saved_ = {UserData, SettingsData, DailyChallengeData, ShopData};
}

void DataManager::saveAll() {
    if (!CanSave) {
        return;
    }
    SaveData(&SettingsData);
    SaveData(&UserData);
    SaveData(&ShopData);
    SaveData(&DailyChallengeData);
    SaveHandler->Save();
    saved_ = {UserData, SettingsData, DailyChallengeData, ShopData};
}

void DataManager::saveChanged() {
    if (!CanSave) {
        return;
    }
    saveIfChanged(SettingsData, saved_.settings);
    saveIfChanged(ShopData, saved_.shop);
    saveIfChanged(DailyChallengeData, saved_.daily);
    saveIfChanged(UserData, saved_.user);
}

bool DataManager::readLevel(const LevelFile& file, bool isBattle) {
    auto level = readLevelOrTell(file);
    if (!level) {
        return false;
    }
    // Init gets the player's chosen level even when the file is a daily or battle one.
    LevelData = std::move(level->Init(GameState::chosenLevel(), isBattle));
    return true;
}

DataManager& dataManager() {
    return *Handle<DataManager>(DataManager::Instance());
}

} // namespace vialmix
