// Level files, read under the rules of each kind of folder. An enciphered folder gets the input
// both as its file and as the text under its cipher, since hardly a mutated file gets past that.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Readers.h"
#include "rules/LevelFolder.h"
#include "rules/SafetyUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vialmix;
    launchOnce();
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const LevelFolder& folder :
         {kNormalLevels, kBonusLevels, kThreeBallLevels, kFiveBallLevels, kBattleLevels}) {
        readLevel(folder, input);
        if (folder.enciphered) {
            readLevel(folder, SafetyUtils::Encrypt(input, SafetyUtils::SecretKey()));
        }
    }
    return 0;
}
