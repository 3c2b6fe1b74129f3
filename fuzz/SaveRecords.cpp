// A save file of any content, read as each record. A record looks for its own key in the file, so
// one input can reach them all. Each input gets a fresh data folder and launch, as a player would.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/state/DailyChallengeData.h"
#include "core/state/NormalSave.h"
#include "core/state/RecordFiles.h"
#include "core/state/SettingsData.h"
#include "core/state/ShopData.h"
#include "core/state/UserData.h"
#include "fuzz/Readers.h"
#include "platform/Platform.h"
#include "platform/SaveFiles.h"

namespace vialmix {
namespace {

template <class Record>
void check() {
    Record record = loadRecord<Record>();
    require(withinRanges(record), "a value is out of its range");
}

template <class... Records>
void readRecords(const std::string& content) {
    static const ScratchFolder folder;
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directory(folder.path);
    for (const std::string& name : {recordName<Records>()...}) {
        std::ofstream(folder.path / SaveFiles::fileName(name), std::ios::binary) << content;
    }
    const Platform platform({.dataDir = folder.path, .seed = 1, .headless = true});
    (check<Records>(), ...);
}

} // namespace
} // namespace vialmix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vialmix;
    readRecords<UserData, SettingsData, ShopData, DailyChallengeData, DailyChallengeSave>(
        std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
