/*
 * Rethrows the exception that `guarded` has caught to learn its type, then reports its text as a
 * fault.
 */
#include "engine/scene/Callback.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace vialmix {

void reportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        reportFault(std::string("Caught an exception: ") + error.what());
    } catch (...) {
        reportFault("Caught an unknown exception");
    }
}

} // namespace vialmix
