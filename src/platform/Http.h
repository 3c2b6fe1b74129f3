#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vialmix {

class Clock;

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed: a network error, a time-out, an error status. Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// A request in flight. Dropping it, with all its copies, cancels it.
class HttpRequest {
public:
    bool done() const { return outcome_->has_value(); }
    /// Only once the request is done.
    const HttpResponse& response() const { return outcome_->value(); }

private:
    friend class Http;
    using Outcome = std::optional<HttpResponse>;

    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

/// Fetches http and https addresses a little on each frame, and verifies certificates.
class Http {
public:
    static constexpr size_t kDefaultMaxBytes = 4 * 1024 * 1024;

    explicit Http(const Clock& clock);
    ~Http();

    /// The time-out runs on the game's clock. A longer body than `maxBytes` fails the request. An
    /// empty address is done, and has failed, at once.
    [[nodiscard]] HttpRequest get(const std::string& url, double timeoutSeconds,
                                  size_t maxBytes = kDefaultMaxBytes);

    /// Moves the requests on; the platform calls it at the start of each frame.
    void poll();

private:
    struct Session;
    class Transfer;

    const Clock& clock_;
    std::unique_ptr<Session> session_;
};

Http& http();

/// Percent-encodes a text for use as one piece of an address, such as a mail's subject.
std::string urlEncode(std::string_view text);

} // namespace vialmix
