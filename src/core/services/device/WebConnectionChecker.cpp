/*
 * Runs a two-step connection check on a node of its own: first the device's own answer, then an
 * HTTP request to the given address. The static `Check` creates the node and fills it, `onStart`
 * begins the check, and the routine ends by destroying the node.
 */
#include "core/services/device/WebConnectionChecker.h"

#include <fmt/core.h>

#include "engine/scene/Engine.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace vialmix::WebTools {

void WebConnectionChecker::Check(std::string url, int timeout,
                                 std::function<void(bool)> onAvailableChecked,
                                 std::function<void(bool)> onConnectableChecked) {
    // The fields and both listeners are set while the node is being made, because `onStart` passes
    // no arguments and the check reads them from the members.
    engine().lasting().spawn("ConnectionChecker", [&](Node& node) {
        auto& checker = node.attach<WebConnectionChecker>();
        checker.url = std::move(url);
        checker.timeout = timeout;
        checker.onAvailableChecked.connect(&checker, std::move(onAvailableChecked));
        checker.onConnectableChecked.connect(&checker, std::move(onConnectableChecked));
    });
}

bool WebConnectionChecker::IsInternetAvailable() {
    return device().connected();
}

void WebConnectionChecker::Check() {
    const bool available = IsInternetAvailable();
    logInfo(fmt::format("InternetAvailable: {0}.", available ? "True" : "False"));
    onAvailableChecked.emit(available);
    // The request is made even when the device reports no network, so the second event does not
    // depend on the first answer.
    startRoutine(checkReachability());
}

Routine WebConnectionChecker::checkReachability() {
    // The request is a local of the routine, so it outlives the waits and the reference that
    // `done` holds stays valid.
    const HttpRequest request = http().get(url, timeout);
    logInfo("ConnectionCheck: Start.");
    const auto done = [&request] { return request.done(); };
    co_await until(done);

    const HttpResponse& response = request.response();
    logInfo(fmt::format("ConnectionCheck: {}.", response.ok() ? "Success" : response.error));
    onConnectableChecked.emit(response.ok());
    // Comes last, since the signal and the routine itself belong to this node.
    node().destroy();
}

} // namespace vialmix::WebTools
