// A write-ahead log of any content, as a kill, a power cut or damage can leave one beside the
// preference database.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vialmix::checkWriteAheadLog(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
