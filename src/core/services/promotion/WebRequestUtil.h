#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace vialmix {

struct WebRequest {
    std::string url;
    /// A longer answer fails the request.
    std::size_t maxBytes = 0;
    /// The answer, once the request has succeeded.
    std::string body = {};
    /// Why it failed, such as a time-out, a refused redirect, the size limit or a certificate.
    std::string error = {};
};

struct WebRequestUtil {
    /// Sends a GET and calls `callback` once with whether it succeeded within `timeOut` seconds.
    /// `request` must last as long as the routine.
    static Routine DoServerRequest(WebRequest& request, std::function<void(bool)> callback,
                                   float timeOut);
};

} // namespace vialmix
