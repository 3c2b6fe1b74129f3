#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

/// How many of an offer's last grants are kept.
inline constexpr std::size_t kKeptGrants = 16;
/// In intervals, the furthest that a clock can have been ahead and still be believed. A grant that
/// it gave this far ahead of now or less holds the next one back as it always did. One further
/// ahead came from a wrong date, not a tease, and holds nothing back until the clock comes this
/// near.
inline constexpr std::int64_t kLongestLead = 16;

/// One grant of an offer that comes once an interval, in the interval's unit (days or seconds).
struct Grant {
    /// When it counts as given: at first the clock's time then, later earlier (see `datedBehind`).
    std::int64_t at = 0;
    /// What the clock said as it was given.
    std::int64_t madeAt = 0;

    bool operator==(const Grant&) const = default;
};

/// Grants that lie ahead of the clock were given by a clock that was ahead: a phone that booted
/// with a wrong date, or a player who set it forward. Left there, they would hold the offer back
/// until the clock reaches them, for years. So they count as the next ones due: the first at `now`
/// or one interval after the grant before it, whichever is later, the others an interval apart.
/// What the clock said at each stays known, for `nextDue`.
///
/// `grants` are the last ones, oldest first. When all of them lie ahead and older ones may have
/// been dropped, nothing tells how many more lie ahead, and they stay as they are.
std::vector<Grant> datedBehind(std::vector<Grant> grants, std::int64_t now, std::int64_t interval);

/// When the next grant is due: an interval after the last one counts, and an interval after the
/// clock gave any of them, unless that was more than `kLongestLead` intervals ahead of `now`. So
/// putting the clock back and forward again earns nothing. `grants` hold at least one.
std::int64_t nextDue(const std::vector<Grant>& grants, std::int64_t now, std::int64_t interval);

/// The last grants of an offer, kept in the encrypted store under the key of the offer's last grant
/// with "_history" after it.
class GrantHistory {
public:
    struct Outlook {
        /// The last grant, as it now counts.
        std::int64_t last = 0;
        std::int64_t due = 0;
    };

    GrantHistory(std::string_view offerKey, std::int64_t interval);

    /// `stored` is the last grant as the offer keeps it under its own key; a history that does not
    /// end with it was left behind by other hands and starts again from it. Grants that lie ahead
    /// of `now` are dated anew in the history; the caller stores `last` under its own key.
    Outlook outlook(std::int64_t stored, std::int64_t now) const;
    /// Records a grant at `moment` after the last one, `previous`.
    void add(std::int64_t previous, std::int64_t moment) const;

private:
    std::vector<Grant> read(std::int64_t stored) const;
    void write(const std::vector<Grant>& grants) const;

    std::string key_;
    std::int64_t interval_;
};

} // namespace vialmix
