/*
 * Prepares resource files in three separate jobs: listing untranslated English texts, merging new
 * texts into every language, and rewriting the first pipe levels. The language jobs read through
 * `readPairs`, which refuses anything but an object of texts, and all results leave through
 * `writeToolOutput`, which turns a failed write into an exception. Each job makes the folders
 * first and works from the store's resources towards the output folder, so the resources serve as
 * the base and the input folder supplies only additions.
 */
#include "tools/offline/OfflineTools.h"

#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/localisation/LanguageEnum.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace vialmix {
namespace {

/// Keeps a file's order, so that a merged file differs from its base only by the additions.
using Pairs = nlohmann::ordered_json;

constexpr const char* kPairsMember = "LocalDic";
constexpr int kLastRecolouredLevel = 1000;

Pairs readPairs(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        throw std::runtime_error(path + ": the file is missing or unreadable");
    }
    // With exceptions switched off, malformed text yields a discarded value, which is no object.
    // That case, a missing member and a member of the wrong type therefore all end in the one
    // error below.
    const Pairs file = Pairs::parse(*text, nullptr, false);
    Pairs pairs = file.is_object() ? file.value(kPairsMember, Pairs()) : Pairs();
    const auto isText = [](const Pairs& value) { return value.is_string(); };
    if (!pairs.is_object() || !std::all_of(pairs.begin(), pairs.end(), isText)) {
        throw std::runtime_error(
            fmt::format("{}: not JSON with an object \"{}\" of texts", path, kPairsMember));
    }
    return pairs;
}

Pairs readLanguage(const Resources& resources, std::string_view language) {
    return readPairs(resources.path(fmt::format("Languages/{}", language)));
}

std::string languageFile(const std::string& folder, std::string_view language) {
    return fmt::format("{}/{}.json", folder, language);
}

void writePairs(const std::string& path, const Pairs& pairs) {
    writeToolOutput(path, Pairs::object({{kPairsMember, pairs}}).dump());
}

// The standard folders lie beside the resource folder, not in it: for a resource folder
// "game/Resources", "Debug/Input" becomes "game/Debug/Input".
std::string folderOr(const std::string& chosen, const Resources& resources, const char* standard) {
    const auto assets = std::filesystem::path(resources.folder()).parent_path();
    return chosen.empty() ? (assets / standard).string() : chosen;
}

} // namespace

// `store_` is declared first, so the two folders must be worked out from `store_`; the parameter
// has been moved from by then.
OfflineTools::OfflineTools(LevelStore store, const std::string& input, const std::string& output)
    : store_(std::move(store)),
      input_(folderOr(input, store_.resources, "Debug/Input")),
      output_(folderOr(output, store_.resources, "Debug/Output")) {}

std::string OfflineTools::FindLangJsonNewKey() const {
    Pairs english = readLanguage(store_.resources, "English");
    const Pairs arabic = readLanguage(store_.resources, "Arabic");
    for (const auto& pair : arabic.items()) {
        // Erasing a key that English lacks does nothing, so keys found only in Arabic do no harm.
        // Only keys are compared: a key present in Arabic counts as done whatever its text.
        english.erase(pair.key());
    }
    createFolders();
    const std::string path = languageFile(output_, "English");
    writePairs(path, english);
    logInfo("成功生成" + path);
    return fmt::format("Wrote {} new keys to {}", english.size(), path);
}

std::string OfflineTools::CombineLangJson() const {
    createFolders();
    int added = 0;
    for (int value = 0; value < kLanguageCount; ++value) {
        // The cast relies on the languages being numbered from 0 without gaps.
        const std::string_view language = languageName(static_cast<LanguageEnum>(value));
        Pairs pairs = readLanguage(store_.resources, language);
        // Every language needs its own input file, even if it adds nothing, because a missing one
        // throws and ends the merge.
        const Pairs additions = readPairs(languageFile(input_, language));
        for (const auto& pair : additions.items()) {
            // `emplace` leaves an existing key alone, so the base text wins over the addition and
            // is not counted. Five additions of which two keys exist already raise the count by 3.
            added += pairs.emplace(pair.key(), Pairs(pair.value())).second;
        }
        writePairs(languageFile(output_, language), pairs);
    }
    logInfo("成功在" + output_ + "生成所有本地化文件");
    return fmt::format("Wrote {} language files with {} added texts to {}", kLanguageCount, added,
                       output_);
}

std::string OfflineTools::DecryptAllLevels() const {
    createFolders();
    const auto exists = [this](int number) {
        return fileExists(store_.resources.path(kFirstPipeLevels.path(number)));
    };
    int number = 0;
    // Level 1 is read without a test for its file; after that, the walk ends at the first missing
    // number or at level 1000. As the numbers run from 1 without gaps, `number` is also the count
    // of levels written.
    do {
        LevelData level = store_.read({kFirstPipeLevels, ++number});
        // Changes the ids in place, so it must come before the encoding.
        renumberColours(level.ids);
        std::string content = kFirstPipeLevels.encode(level, store_.password);
        content.pop_back(); // These files have no line end.
        writeToolOutput(fmt::format("{}/Level_{}.txt", output_, number), content);
    } while (number < kLastRecolouredLevel && exists(number + 1));
    logInfo("成功在" + output_ + "生成所有关卡未加密文件");
    return fmt::format("Wrote {} levels to {}", number, output_);
}

void OfflineTools::createFolders() const {
    // A folder that cannot be made is reported by the read or write that needs it.
    std::error_code ignored;
    std::filesystem::create_directories(input_, ignored);
    std::filesystem::create_directories(output_, ignored);
}

void writeToolOutput(const std::string& path, std::string_view content) {
    // An error code of zero converts to false, so only a failure enters this branch.
    if (const std::error_code error = replaceFile(path, content)) {
        throw std::runtime_error(path + ": cannot be written: " + error.message());
    }
}

} // namespace vialmix
