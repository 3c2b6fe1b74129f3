#include "platform/Http.h"

#include <list>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/Clock.h"
#include "platform/Owned.h"

namespace vialmix {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 300;
/// A virtual clock outruns any server. While a request is in flight, each of its frames waits this
/// long for the network, or every request would time out.
constexpr int kVirtualFrameWaitMs = 4;

} // namespace

class Http::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& url, double deadline,
             size_t maxBytes)
        : multi_(multi), outcome_(request.outcome_), deadline_(deadline), maxBytes_(maxBytes) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vialmix/" VIALMIX_VERSION);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // Otherwise cancelling waits for a name lookup that is still running.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Certificates are read one by one from their folder; the bundle takes frames to parse.
        if (curl_version_info(CURLVERSION_NOW)->capath) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        }
        curl_multi_add_handle(multi_, easy);
    }

    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    void complete(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};
        if (result == CURLE_WRITE_ERROR) {
            response.error = fmt::format("The answer is longer than {} bytes", maxBytes_);
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            response.error = fmt::format("HTTP status {}", status);
        } else {
            response.body = std::move(body_);
        }
        answer(std::move(response));
    }

    void checkDeadline(double now) {
        if (now > deadline_) {
            answer({.error = "Request timeout"});
        }
    }

    bool awaited() const { return !outcome_.expired(); }

private:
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
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    std::weak_ptr<HttpRequest::Outcome> outcome_;
    double deadline_;
    size_t maxBytes_;
    std::string body_;
};

struct Http::Session {
    Owned<CURLM, curl_multi_cleanup> multi;
    std::list<Transfer> transfers;

    void perform() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->complete(message->data.result);
        }
    }
};

Http::Http(const Clock& clock) : clock_(clock) {}

Http::~Http() = default;

HttpRequest Http::get(const std::string& url, double timeoutSeconds, size_t maxBytes) {
    HttpRequest request;
    if (url.find("://") == std::string::npos) {
        *request.outcome_ = HttpResponse{.error = "No address"};
        return request;
    }
    // Most launches make no request, so libcurl starts with the first one.
    if (!session_) {
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        session_ = std::make_unique<Session>();
        session_->multi.reset(curl_multi_init());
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
        curl_multi_poll(session_->multi.get(), nullptr, 0, kVirtualFrameWaitMs, nullptr);
    }
    session_->perform();
    for (Transfer& transfer : session_->transfers) {
        transfer.checkDeadline(clock_.uptime());
    }
    session_->transfers.remove_if([](const Transfer& transfer) { return !transfer.awaited(); });
}

std::string urlEncode(std::string_view text) {
    const std::string terminated(text);
    const Owned<char, curl_free> encoded(
        curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(terminated.size())));
    return encoded ? encoded.get() : "";
}

} // namespace vialmix
