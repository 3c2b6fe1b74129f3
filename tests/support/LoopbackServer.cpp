/*
 * Runs an HTTP server on its own thread and answers from a table of routes that tests may change
 * while it runs. The test's thread and the server's workers share the routes, the request counts
 * and the stopping flag, all guarded by one mutex. A request that hangs sleeps on a condition
 * variable until the destructor wakes it.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace vialmix {

namespace {

constexpr const char* kHost = "127.0.0.1";

struct Route {
    int status = 404;
    std::string body;
    std::string location;
    bool hangs = false;
};

} // namespace

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Route> routes;
    std::map<std::string, int> requests;

    void setRoute(const std::string& path, Route route) {
        const std::scoped_lock lock(mutex);
        routes[path] = std::move(route);
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        // Copied, because the wait below releases the mutex and the route may be replaced
        // meanwhile. An unknown path gets a default Route, hence the 404.
        const Route route = routes[request.path];
        // Returns at once unless the route hangs; then only stopping ends the wait.
        stopped.wait(lock, [&] { return stopping || !route.hangs; });
        response.status = route.status;
        response.set_content(route.body, "application/octet-stream");
        if (!route.location.empty()) {
            // This also replaces the status set above, which is 404 for a route made by redirect,
            // with 302.
            response.set_redirect(route.location);
        }
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get(".*", [&state](const auto& in, auto& out) { state.answer(in, out); });
    // Each request that hangs keeps a thread, and stopping waits for every idle connection.
    state.server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    state.server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known to url as soon as the
    // constructor returns.
    state.port = state.server.bind_to_any_port(kHost);
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Stopping a server that does not run yet has no effect, and the join in the destructor could
    // then wait for ever.
    while (!state.server.is_running()) {
        std::this_thread::yield();
    }
}

// The flag is set under the mutex so that no handler can miss it between testing the condition and
// falling asleep. Handlers that hang must be woken before the join, since the server waits for its
// workers to finish.
LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    state_->setRoute(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    state_->setRoute(path, {.location = std::move(location)});
}

void LoopbackServer::hang(const std::string& path) {
    state_->setRoute(path, {.hangs = true});
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ':' + std::to_string(state_->port) + path;
}

int LoopbackServer::requestsFor(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    // A path that was never requested gets a new entry of 0, so even this lookup writes to the map
    // and needs the lock.
    return state_->requests[path];
}

} // namespace vialmix
