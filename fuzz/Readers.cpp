/*
 * Hands arbitrary bytes to the readers of levels, promotion configurations, write-ahead logs and
 * preference stores, and throws through require() when a result breaks a rule. A reader may refuse
 * its input, but what it accepts must hold. launchOnce() keeps one platform for the whole process,
 * while launchOnStore() starts two of its own, one after the other, on a folder that it empties
 * first. The withinRanges() overloads return their verdict and leave the throwing to the caller.
 */
#include "fuzz/Readers.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/services/promotion/PushConfig.h"
#include "core/state/DailyChallengeData.h"
#include "core/state/NormalSave.h"
#include "core/state/RecordFiles.h"
#include "core/state/SettingsData.h"
#include "core/state/ShopData.h"
#include "core/state/UserData.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/storage/WriteAheadLog.h"
#include "rules/LevelError.h"
#include "rules/LevelFolder.h"
#include "rules/LevelText.h"
#include "rules/SafetyUtils.h"

namespace vialmix {

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the name it chose over the six X, so it needs a string that can be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "vialmix-fuzz-XXXXXX";
    path = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() {
    std::filesystem::remove_all(path);
}

void launchOnce() {
    // Statics are destroyed in reverse order, so the platform is gone before its folder is
    // removed.
    static const ScratchFolder folder;
    static const Platform platform({.dataDir = folder.path, .seed = 1, .headless = true});
}

void require(bool holds, const char* what) {
    if (!holds) {
        throw std::runtime_error(what);
    }
}

void readLevel(const LevelFolder& folder, const std::string& content) {
    LevelData level;
    try {
        level = folder.decode(content, SafetyUtils::SecretKey());
        validateLevel(level);
    } catch (const LevelError&) {
        // Only a LevelError counts as a refusal. Any other exception goes on to the caller as a
        // failure.
        return;
    }
    const int tubes = level.board().size();
    require(tubes >= 1 && tubes <= kMaxTubes, "the containers do not fit the board");
    require(std::ssize(level.bottleCells()) == tubes, "the bottles differ");
    require(std::ssize(level.Init(5, !folder.enciphered).pipeDatas) == tubes, "the pipes differ");
    require(level.board().colourCount() <= kMaxColours, "there are too many colours");
    for (const Move& move : level.solution()) {
        // The smaller end is held against 0 and the larger against the count, so with 4 containers
        // both ends lie within 0 to 3.
        require(std::min(move.from, move.to) >= 0 && std::max(move.from, move.to) < tubes,
                "the solution leaves the board");
    }
}

void readPushConfig(const std::string& text) {
    // A refused text is replaced by a default configuration. The loop's hold on the list keeps
    // that whole temporary alive until the loop ends.
    for (const PushItem& item : PushConfig::parse(text).value_or(PushConfig()).PushList) {
        const std::string& name = item.packageName;
        // A name that isPlainFileName() turns down passes at once; one that it accepts must meet
        // the rest. The braces make a string of two characters, so a NUL inside the name is found
        // as well.
        require(!isPlainFileName(name) || (name.find_first_of({'/', '\0'}) == std::string::npos &&
                                           name != "." && name != ".." && !name.empty()),
                "a package name leaves its folder");
    }
}

void checkWriteAheadLog(const std::string& bytes) {
    const bool damaged = writeAheadLogIsDamaged(bytes);
    // Each cut of the log is a log that a kill could have left before the rest was written.
    for (size_t cut = bytes.size() / 2; cut > 0; cut /= 2) {
        // Damage in the shorter log demands damage in the whole one, while a sound beginning
        // proves nothing. A log of 100 bytes is cut to 50, 25, 12, 6, 3 and 1.
        require(!writeAheadLogIsDamaged(bytes.substr(0, cut)) || damaged,
                "more of the log took its damage back");
    }
}

void launchOnStore(const StoreFiles& files) {
    static const ScratchFolder folder;
    // The folder is shared by all calls. Since an empty file is not written below, one left by the
    // previous input would otherwise be read in its place.
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directory(folder.path);
    const std::pair<const char*, const std::string&> written[] = {
        {"preferences.db", files.database},
        {"preferences.db-wal", files.log},
        {"preferences.key", files.key}};
    for (const auto& [name, content] : written) {
        if (!content.empty()) {
            require(!replaceFile(folder.path / name, content), "the store cannot be made");
        }
    }
    const PlatformOptions options{.dataDir = folder.path, .seed = 1, .headless = true};
    {
        Platform platform(options);
        // This launch may well have found damage, so its notices are dropped. The block then ends
        // it, so that the second launch reads the values from the files and not from a platform
        // still running.
        platform.takeNotices();
        plainStore().setInt("fuzz_plain", 7);
        secretStore().setInt("fuzz_secret", 7);
    }
    Platform platform(options);
    require(plainStore().getInt("fuzz_plain") == 7 && secretStore().getInt("fuzz_secret") == 7,
            "what was written after the launch is lost");
    require(platform.takeNotices().empty(), "the store that the launch wrote is damaged");
}

bool withinRanges(const UserData& user) {
    return user.Coins >= 0 && user.GiftPercent >= 0 && user.GiftPercent <= 1;
}

bool withinRanges(const SettingsData& settings) {
    // Unset is the lowest value allowed, and kLanguageCount itself is already outside.
    return settings.CurrentLanguage >= LanguageEnum::Unset &&
           static_cast<int>(settings.CurrentLanguage) < kLanguageCount;
}

bool withinRanges(ShopData& shop) {
    shop.UpdateShopData();
    return shop.backgroundDatas.contains(shop.CurrentBackground) &&
           shop.pipeSkinDatas.size() == ShopData::pipeSkinCount;
}

bool withinRanges(DailyChallengeData& daily) {
    saveRecord(daily);
    const DCMonthData& month = daily.GetMonthData({2026, 3, 5});
    return daily.Bronze >= 0 && month.Wins >= 0 && month.Percent() <= 1;
}

bool withinRanges(const DailyChallengeSave& game) {
    return game.undoCount >= 0 && game.timeLeft >= 0;
}

} // namespace vialmix
