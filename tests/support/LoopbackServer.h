#pragma once

#include <memory>
#include <string>

namespace vialmix {

/// A real HTTP server on a free loopback port. A path that was given no answer is a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Paths begin with "/".
    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Takes requests for the path and never answers them.
    void hang(const std::string& path);

    std::string url(const std::string& path = "/") const;
    int requestsFor(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace vialmix
