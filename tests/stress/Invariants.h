#pragma once

#include <map>
#include <optional>

namespace vialmix {

class Session;

/// What must hold after every command of a session; anything else fails the session.
class Invariants {
public:
    explicit Invariants(Session& session) : session_(session) {}

    /// Call as each launch begins.
    void watchLaunch();
    void check();

    /// For a player whose stored values were tampered with.
    bool trustsStores = true;

private:
    /// Units by colour.
    using Units = std::map<int, int>;

    void checkBoard();
    void checkCounters() const;
    void checkProgress();

    Session& session_;
    /// Those of the level in play; none until it has been seen.
    std::optional<Units> units_;
    int level_ = 0;
    int bottleLevel_ = 0;
};

} // namespace vialmix
