// The promotion configuration, as the server's answer gives it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vialmix::launchOnce();
    vialmix::readPushConfig(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
