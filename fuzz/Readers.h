#pragma once

#include <filesystem>
#include <string>

namespace vialmix {

struct DailyChallengeData;
struct DailyChallengeSave;
struct LevelFolder;
struct SettingsData;
struct ShopData;
class UserData;

// What each reader of outside data must hold to, whatever it is handed. The tests garble sound
// inputs for them, and the fuzzers in this folder search for inputs that break them.

/// A temporary folder, removed with this.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path path;
};

/// Starts a headless launch on a scratch folder, which lasts until the program ends, for the
/// readers that log or read the settings. Later calls do nothing.
void launchOnce();

/// Throws std::runtime_error with `what` unless the reader held to it.
void require(bool holds, const char* what);

/// Either the level is refused, or every game can lay it out and replay its solution.
void readLevel(const LevelFolder& folder, const std::string& content);
/// Either the promotion configuration is refused, or none of its package names leaves its folder.
void readPushConfig(const std::string& text);

/// The damage that a write-ahead log shows is in its bytes: more bytes after them never take it
/// back.
void checkWriteAheadLog(const std::string& bytes);

/// The preference stores' files of a data folder; an empty one is not there.
struct StoreFiles {
    std::string database;
    std::string log;
    std::string key;
};

/// A launch on those files reads the stores, or sets them aside with a notice; either way it
/// starts, and what it writes is kept, with no notice at the next launch.
void launchOnStore(const StoreFiles& files);

/// Whether a loaded record holds every value within its range.
bool withinRanges(const UserData& user);
bool withinRanges(const SettingsData& settings);
/// These two tidy the record first, as the game does.
bool withinRanges(ShopData& shop);
bool withinRanges(DailyChallengeData& daily);
bool withinRanges(const DailyChallengeSave& game);

} // namespace vialmix
