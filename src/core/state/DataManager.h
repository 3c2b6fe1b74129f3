#pragma once

#include "core/state/DailyChallengeData.h"
#include "core/state/MonoSingleton.h"
#include "core/state/RecordFiles.h"
#include "core/state/SaveHandler.h"
#include "core/state/SettingsData.h"
#include "core/state/ShopData.h"
#include "core/state/UserData.h"
#include "rules/LevelData.h"

namespace vialmix {

struct LevelFile;

/// Owns the water scene's records. Change them in place: a record that a frame changed is saved at
/// the end of that frame, and all are saved when the focus is lost, at quit and with the scene.
class DataManager : public MonoSingleton<DataManager> {
public:
    /// A new record when its file is missing or damaged.
    template <class T>
    static T ReadData() {
        return loadRecord<T>();
    }

    /// An absent record is not saved.
    template <class T>
    static void SaveData(const T* data) {
        if (data) {
            saveRecord(*data);
        }
    }

    template <class T>
    static std::string TypePath() {
        return fileName(recordName<T>());
    }

    /// Reads the pipe level, or in a battle the current battle level, into `LevelData`. On false
    /// the player is shown the file and the reason, and `LevelData` is as it was.
    bool ReadLevel(int level, bool isBattle);
    /// The same for the daily level of that day of the year.
    bool ReadDailyChallengeLevel(int level);

    /// Whether today's challenge is open to the player and not won yet.
    bool DotCanShow();

    /// Switches saving off, deletes the save files, and resets every record but `ShopData`.
    void clearRecords();

    vialmix::UserData UserData;
    vialmix::SettingsData SettingsData;
    /// The pipe level in play; never saved.
    vialmix::LevelData LevelData;
    vialmix::DailyChallengeData DailyChallengeData;
    vialmix::ShopData ShopData;
    /// On the same node, which `addWaterState` builds.
    vialmix::SaveHandler* SaveHandler = nullptr;
    /// False switches all saving off.
    bool CanSave = true;

protected:
    void onWake() override;
    void onDestroy() override;

private:
    /// The records as they were last saved, to tell what a frame changed.
    struct Saved {
        vialmix::UserData user;
        vialmix::SettingsData settings;
        DailyChallengeHistory daily;
        vialmix::ShopData shop;
    };

    static std::string fileName(const std::string& record);

    void load();
    void saveAll();
    void saveChanged();
    bool readLevel(const LevelFile& file, bool isBattle);

    Saved saved_;
};

/// The water scene's data manager. Throws, which the engine reports as a fault, in other scenes.
DataManager& dataManager();

} // namespace vialmix
