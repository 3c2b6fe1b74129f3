#include "platform/Log.h"

#include <iostream>

namespace vialmix {

namespace {
int faults = 0;
}

void logInfo(std::string_view) {}
void logWarning(std::string_view) {}
void logError(std::string_view) {}

void reportFault(std::string_view message) {
    ++faults;
    std::cerr << message << '\n';
}

int faultCount() {
    return faults;
}

} // namespace vialmix
