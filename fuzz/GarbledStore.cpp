// A whole launch on preference stores of any content. The input holds the database and its log,
// each after its size in four bytes, most significant first, and then the key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/Readers.h"
#include "platform/ByteOrder.h"

namespace vialmix {
namespace {

/// The next part of the input, as long as its size says or as what is left.
std::string takePart(std::string_view& input) {
    if (input.size() < 4) {
        return std::string(std::exchange(input, {}));
    }
    const size_t size = std::min<size_t>(bigEndianAt(input, 0), input.size() - 4);
    std::string part(input.substr(4, size));
    input.remove_prefix(4 + size);
    return part;
}

} // namespace
} // namespace vialmix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vialmix;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    StoreFiles files;
    files.database = takePart(input);
    files.log = takePart(input);
    files.key = std::string(input);
    launchOnStore(files);
    return 0;
}
