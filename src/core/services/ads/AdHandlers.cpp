/*
 * Keeps the handlers in a function-local static, so every call reaches the same holder.
 */
#include "core/services/ads/AdHandlers.h"

#include "platform/PerLaunch.h"

namespace vialmix {

AdHandlers& adHandlers() {
    static PerLaunch<AdHandlers> handlers;
    return *handlers;
}

} // namespace vialmix
