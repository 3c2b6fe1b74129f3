#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix::WebTools {

using CheckedEvent = Signal<bool>;

/// Asks whether a network is connected, and then whether an address answers. It outlives the scene
/// and destroys itself once both events have been raised.
class WebConnectionChecker : public Behaviour {
public:
    std::string url;
    /// Seconds.
    int timeout = 0;
    CheckedEvent onAvailableChecked;
    CheckedEvent onConnectableChecked;

    /// Starts one check. The answers may come after the caller's scene has gone: wrap one that
    /// touches a behaviour in a `Callback<bool>`.
    static void Check(std::string url, int timeout, std::function<void(bool)> onAvailableChecked,
                      std::function<void(bool)> onConnectableChecked);

    static bool IsInternetAvailable();

private:
    void onStart() override { Check(); }

    void Check();
    Routine checkReachability();
};

} // namespace vialmix::WebTools

namespace vialmix {

using WebTools::WebConnectionChecker;

} // namespace vialmix
