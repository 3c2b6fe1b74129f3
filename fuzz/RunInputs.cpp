// Without the fuzzer, an entry point reads the files named on its command line, as the fuzzer
// would: so the entry points build with any compiler, and replay what a fuzzer found.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::optional<std::string> input = vialmix::readFile(argv[index]);
        if (!input) {
            std::fprintf(stderr, "%s cannot be read\n", argv[index]);
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input->data()), input->size());
    }
    return 0;
}
