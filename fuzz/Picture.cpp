// Pictures from outside the game, which are bounded by their side before they are decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/Readers.h"
#include "platform/Bitmap.h"

namespace {

constexpr int kLongestSide = 1024;

} // namespace

// Either outcome will do if it is consistent: a refusal brings a reason, and a picture has an area
// and sides of at most 1024. A broken rule throws out of here uncaught, which ends the process,
// and the fuzzer keeps the input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vialmix;
    launchOnce();
    std::string whyNot;
    const std::optional<Bitmap> picture = Bitmap::fromPng(
        std::string_view(reinterpret_cast<const char*>(data), size), kLongestSide, &whyNot);
    if (!picture) {
        require(!whyNot.empty(), "a refusal gives no reason");
        return 0;
    }
    const PixelSize side = picture->size();
    require(!side.empty() && side.width <= kLongestSide && side.height <= kLongestSide,
            "the picture is larger than its bound");
    return 0;
}
