/*
 * Polls one GET once a frame until it is done, and calls back last, so that the callback finds
 * `error`, and on success `body`, already filled in.
 */
#include "core/services/promotion/WebRequestUtil.h"

#include "platform/Http.h"

namespace vialmix {

Routine WebRequestUtil::DoServerRequest(WebRequest& request, std::function<void(bool)> callback,
                                        float timeOut) {
    const HttpRequest sent = http().get(request.url, timeOut, request.maxBytes);
    while (!sent.done()) {
        co_await nextFrame();
    }
    if (sent.response().ok()) {
        request.body = sent.response().body;
    }
    request.error = sent.response().error;
    callback(sent.response().ok());
}

} // namespace vialmix
