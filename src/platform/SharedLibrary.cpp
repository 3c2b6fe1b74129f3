/*
 * Opens a library through the dynamic loader and keeps the first failure, of the opening or of a
 * look-up, as text. Several symbols can thus be asked for in a row and the outcome checked once.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/Log.h"

namespace vialmix {

SharedLibrary::SharedLibrary(const char* soname)
    : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        // Read just once, since dlerror clears its message.
        const char* why = ::dlerror();
        error_ = why ? why : std::string("cannot open ") + soname;
    }
}

void* SharedLibrary::find(const char* name) {
    if (!handle_) {
        return nullptr;
    }
    void* symbol = ::dlsym(handle_, name);
    if (!symbol && error_.empty()) {
        error_ = std::string("the library has no ") + name;
    }
    return symbol;
}

bool SharedLibrary::checked(const char* purpose) const {
    if (!ok()) {
        reportFault(fmt::format("no {}: {}", purpose, error_));
    }
    return ok();
}

} // namespace vialmix
