/*
 * Runs HTTP requests through libcurl a step at a time. `Http::get` hands a `Transfer` to the
 * session's multi handle, and nothing is sent until `poll`, which lets libcurl work, completes the
 * transfers it reports as finished, fails the late ones and then removes those that nobody awaits.
 * The request owns the shared `Outcome` and its transfer holds it weakly, so an answered request
 * and a dropped one look the same to the clean-up. The library is loaded at run time and called
 * through a table; `get` makes sure of it first, because sessions and transfers use it unchecked.
 */
#include "platform/Http.h"

#include <cctype>
#include <list>
#include <optional>

// The functions are called through a table, which the checking macros would not let through.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/Clock.h"
#include "platform/Owned.h"
#include "platform/SharedLibrary.h"

namespace vialmix {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr int kMaxRedirects = 5;
constexpr int kFirstRedirectStatus = 300;
constexpr int kLastRedirectStatus = 399;
/// A virtual clock outruns any server. While a request is in flight, each of its frames waits this
/// long for the network, or every request would time out.
constexpr int kVirtualFrameWaitMs = 4;

/// The part of libcurl that the game calls.
struct Curl {
    // `decltype` only takes the type of each function, so the table creates no link-time need for
    // libcurl. A function added here also needs its line in `bindCurl`, or its pointer stays null.
    decltype(&::curl_global_init) curl_global_init = nullptr;
    decltype(&::curl_version_info) curl_version_info = nullptr;
    decltype(&::curl_easy_init) curl_easy_init = nullptr;
    decltype(&::curl_easy_setopt) curl_easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) curl_easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) curl_easy_strerror = nullptr;
    decltype(&::curl_easy_escape) curl_easy_escape = nullptr;
    decltype(&::curl_easy_cleanup) curl_easy_cleanup = nullptr;
    decltype(&::curl_free) curl_free = nullptr;
    decltype(&::curl_url) curl_url = nullptr;
    decltype(&::curl_url_set) curl_url_set = nullptr;
    decltype(&::curl_url_get) curl_url_get = nullptr;
    decltype(&::curl_url_cleanup) curl_url_cleanup = nullptr;
    decltype(&::curl_multi_init) curl_multi_init = nullptr;
    decltype(&::curl_multi_add_handle) curl_multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) curl_multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) curl_multi_perform = nullptr;
    decltype(&::curl_multi_poll) curl_multi_poll = nullptr;
    decltype(&::curl_multi_info_read) curl_multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) curl_multi_cleanup = nullptr;
};

void bindCurl(SharedLibrary& library, Curl& table) {
    VIALMIX_BIND(library, table, curl_global_init);
    VIALMIX_BIND(library, table, curl_version_info);
    VIALMIX_BIND(library, table, curl_easy_init);
    VIALMIX_BIND(library, table, curl_easy_setopt);
    VIALMIX_BIND(library, table, curl_easy_getinfo);
    VIALMIX_BIND(library, table, curl_easy_strerror);
    VIALMIX_BIND(library, table, curl_easy_escape);
    VIALMIX_BIND(library, table, curl_easy_cleanup);
    VIALMIX_BIND(library, table, curl_free);
    VIALMIX_BIND(library, table, curl_url);
    VIALMIX_BIND(library, table, curl_url_set);
    VIALMIX_BIND(library, table, curl_url_get);
    VIALMIX_BIND(library, table, curl_url_cleanup);
    VIALMIX_BIND(library, table, curl_multi_init);
    VIALMIX_BIND(library, table, curl_multi_add_handle);
    VIALMIX_BIND(library, table, curl_multi_remove_handle);
    VIALMIX_BIND(library, table, curl_multi_perform);
    VIALMIX_BIND(library, table, curl_multi_poll);
    VIALMIX_BIND(library, table, curl_multi_info_read);
    VIALMIX_BIND(library, table, curl_multi_cleanup);
}

/// Loaded and started with the first request or address, since most launches make none. None
/// when the library is missing.
const Curl* curl() {
    return openFunctions<Curl>("libcurl.so.4", "network", bindCurl,
                               [](const Curl& api) { api.curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// `Owned` takes its clean-up as a template argument, which must be known at compile time. The
// table's pointers are known only once the library is loaded, hence this wrapper and the three
// below.
void cleanupEasy(CURL* easy) {
    curl()->curl_easy_cleanup(easy);
}

void cleanupMulti(CURLM* multi) {
    curl()->curl_multi_cleanup(multi);
}

void freeText(char* text) {
    curl()->curl_free(text);
}

void cleanupUrl(CURLU* url) {
    curl()->curl_url_cleanup(url);
}

/// The scheme, host and port of an address, with the port that the scheme implies; none when it
/// is no address.
std::optional<std::string> originOf(const std::string& address) {
    const Curl& api = *curl();
    const Owned<CURLU, cleanupUrl> url(api.curl_url());
    if (!url || api.curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // Built as scheme, host and port, each closed by a slash: https on a host "Example" with no
    // port written gives "https/example/443/", the same as with port 443 written out.
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (api.curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
            return std::nullopt;
        }
        const Owned<char, freeText> owned(text);
        // Names of hosts and schemes ignore case.
        for (const char* letter = text; *letter != '\0'; ++letter) {
            // The cast matters because `std::tolower` is undefined for a negative `char`.
            origin += static_cast<char>(std::tolower(static_cast<unsigned char>(*letter)));
        }
        origin += '/';
    }
    return origin;
}

} // namespace

class Http::Transfer {
public:
    // Sets up the handle and joins it to the multi handle last, once all its options are in place.
    // libcurl keeps `this`, both for `receive` and to find the transfer again in
    // `Session::perform`, so a transfer must never move in memory.
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& url, double deadline,
             size_t maxBytes)
        : multi_(multi),
          outcome_(request.outcome_),
          origin_(originOf(url)),
          deadline_(deadline),
          maxBytes_(maxBytes) {
        const Curl& api = *curl();
        CURL* easy = easy_.get();
        api.curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // `get` checks only that some scheme is there; this makes libcurl refuse any but these
        // two.
        api.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        api.curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vialmix/" VIALMIX_VERSION);
        api.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        api.curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        api.curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // Otherwise cancelling waits for a name lookup that is still running.
        api.curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Certificates are read one by one from their folder; the bundle takes frames to parse.
        if (api.curl_version_info(CURLVERSION_NOW)->capath) {
            api.curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        }
        api.curl_multi_add_handle(multi_, easy);
    }

    // The handle must leave the multi handle before it is cleaned up. This body runs before the
    // members are destroyed, so `easy_` is still valid here.
    ~Transfer() { curl()->curl_multi_remove_handle(multi_, easy_.get()); }

    // Turns the end of one exchange into an answer or a further hop. Transport errors come first,
    // so a redirect whose own body is too long fails instead of being followed. `receive` is what
    // raises `CURLE_WRITE_ERROR`, hence its wording as a length limit.
    void complete(CURLcode result) {
        long status = 0;
        curl()->curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};
        if (result == CURLE_WRITE_ERROR) {
            response.error = fmt::format("The answer is longer than {} bytes", maxBytes_);
        } else if (result != CURLE_OK) {
            response.error = curl()->curl_easy_strerror(result);
        } else if (const char* target = redirectTarget(status)) {
            // `redirects_` counts the hops already followed: the fifth redirect finds 4 and is
            // followed, the sixth finds 5 and fails.
            if (redirects_ == kMaxRedirects) {
                response.error = fmt::format("More than {} redirects", kMaxRedirects);
            } else if (!origin_ || originOf(target) != origin_) {
                response.error =
                    fmt::format("Refused a redirect to another protocol, host or port: {}", target);
            } else {
                // No answer is given yet, so the transfer stays awaited and goes on with a later
                // `poll`.
                return follow(target);
            }
        } else if (status >= kFirstRedirectStatus) {
            // Errors, and redirects that name no target.
            response.error = fmt::format("HTTP status {}", status);
        } else {
            response.body = std::move(body_);
        }
        answer(std::move(response));
    }

    // Runs after `perform`, so an answer that arrives in the same frame as the deadline wins:
    // `answer` has by then let go of the outcome, and a second call changes nothing.
    void checkDeadline(double now) {
        if (now > deadline_) {
            answer({.error = "Request timeout"});
        }
    }

    // False once answered, because `answer` resets the pointer, and also once all copies of the
    // request are gone. `Http::poll` removes the transfer in both cases.
    bool awaited() const { return !outcome_.expired(); }

private:
    /// Where a redirect sends the request; none when the answer is no redirect.
    const char* redirectTarget(long status) const {
        char* target = nullptr;
        if (status >= kFirstRedirectStatus && status <= kLastRedirectStatus) {
            curl()->curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &target);
        }
        return target;
    }

    /// Redirects are followed here rather than by libcurl, which would follow one to any host: only
    /// the server that the settings name is trusted.
    void follow(const std::string& target) {
        // A finished handle starts again only when it is removed and added anew. The body of the
        // redirect is dropped, so that it neither precedes the real one nor counts towards
        // `maxBytes_`. `target` is a copy, since the text that libcurl returned belongs to the
        // handle being changed.
        const Curl& api = *curl();
        ++redirects_;
        body_.clear();
        api.curl_multi_remove_handle(multi_, easy_.get());
        api.curl_easy_setopt(easy_.get(), CURLOPT_URL, target.c_str());
        api.curl_multi_add_handle(multi_, easy_.get());
    }

    // libcurl calls this for each piece of a body. Its second argument is always 1, so the third
    // alone is the number of bytes. A body of exactly `maxBytes_` still passes; the piece that
    // would exceed it is not stored and ends the transfer.
    static size_t receive(char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + size > transfer.maxBytes_) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body_.append(data, size);
        return size;
    }

    void answer(HttpResponse response) {
        if (const auto outcome = outcome_.lock()) {
            *outcome = std::move(response);
        }
        outcome_.reset();
    }

    CURLM* multi_;
    Owned<CURL, cleanupEasy> easy_{curl()->curl_easy_init()};
    std::weak_ptr<HttpRequest::Outcome> outcome_;
    /// Of the address first asked for: every redirect must keep it.
    std::optional<std::string> origin_;
    int redirects_ = 0;
    // Set once from the clock's uptime and not renewed by redirects, so all the hops share one
    // time-out.
    double deadline_;
    size_t maxBytes_;
    std::string body_;
};

struct Http::Session {
    // Declared before `transfers` and therefore destroyed after them: each transfer's destructor
    // still needs the multi handle.
    Owned<CURLM, cleanupMulti> multi{curl()->curl_multi_init()};
    // A list, because its elements keep their addresses while others come and go, and libcurl
    // holds pointers to them.
    std::list<Transfer> transfers;

    // NOLINTNEXTLINE(readability-make-member-function-const): it completes this session's transfers
    void perform() {
        const Curl& api = *curl();
        int count = 0;
        api.curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = api.curl_multi_info_read(multi.get(), &count)) {
            Transfer* transfer = nullptr;
            api.curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value: `complete` may take the handle out of the multi
            // handle to follow a redirect, after which the message is no longer valid.
            transfer->complete(message->data.result);
        }
    }
};

Http::Http(const Clock& clock) : clock_(clock) {}

// Defined here, where `Session` is a complete type, as `std::unique_ptr` needs in order to delete
// it.
Http::~Http() = default;

HttpRequest Http::get(const std::string& url, double timeoutSeconds, size_t maxBytes) {
    HttpRequest request;
    // Catches an empty address too, and before `curl()`, so that such a call does not load the
    // library. The request is returned already done.
    if (url.find("://") == std::string::npos) {
        *request.outcome_ = HttpResponse{.error = "No address"};
        return request;
    }
    if (!curl()) {
        *request.outcome_ = HttpResponse{.error = "No network library"};
        return request;
    }
    if (!session_) {
        session_ = std::make_unique<Session>();
    }
    session_->transfers.emplace_back(session_->multi.get(), request, url,
                                     clock_.uptime() + timeoutSeconds, maxBytes);
    return request;
}

void Http::poll() {
    if (!session_ || session_->transfers.empty()) {
        return;
    }
    if (clock_.isVirtual()) {
        curl()->curl_multi_poll(session_->multi.get(), nullptr, 0, kVirtualFrameWaitMs, nullptr);
    }
    session_->perform();
    // Only marks late transfers as answered; the removal below then takes them out with the
    // finished and the dropped ones, so the list does not change during this loop.
    for (Transfer& transfer : session_->transfers) {
        transfer.checkDeadline(clock_.uptime());
    }
    session_->transfers.remove_if([](const Transfer& transfer) { return !transfer.awaited(); });
}

std::string urlEncode(std::string_view text) {
    const Curl* api = curl();
    if (!api) {
        return "";
    }
    // `curl_easy_escape` takes a length of 0 to mean "measure the text yourself", which needs a
    // terminator that a `string_view` does not promise. With this copy an empty text gives an
    // empty result.
    const std::string terminated(text);
    const Owned<char, freeText> encoded(
        api->curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(terminated.size())));
    // Empty also when the encoding fails, as when the library is missing. "a b" gives "a%20b".
    return encoded ? encoded.get() : "";
}

} // namespace vialmix
