/*
 * Stores an offer's last grants as text and works out when the next one is due. outlook reads the
 * history, lets datedBehind move grants that lie ahead of the clock, writes it back if that
 * changed anything, and asks nextDue for the date. add appends a grant and drops the oldest beyond
 * the limit. Both go through read, which falls back to a single grant when the text does not fit.
 */
#include "core/state/GrantHistory.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "platform/Preferences.h"
#include "platform/Strings.h"

namespace vialmix {

namespace {

std::optional<std::int64_t> parseMoment(std::string_view text) {
    std::int64_t moment = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, moment);
    // The number must fill the whole text, so "12a" and an empty piece are refused.
    return error == std::errc() && last == end ? std::optional(moment) : std::nullopt;
}

/// "at:madeAt"; none when the text is anything else.
std::optional<Grant> parseGrant(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto at = parseMoment(text.substr(0, colon));
    const auto madeAt = parseMoment(text.substr(colon + 1));
    return at && madeAt ? std::optional(Grant{*at, *madeAt}) : std::nullopt;
}

} // namespace

// Needs `grants` in ascending order of `at` for the binary search; a grant exactly at `now` is not
// ahead. With interval 1 and now 10, grants at 8, 50 and 51 become 8, 10 and 11. Running it again
// at the same `now` changes nothing.
std::vector<Grant> datedBehind(std::vector<Grant> grants, std::int64_t now, std::int64_t interval) {
    const auto firstAhead = std::ranges::upper_bound(grants, now, {}, &Grant::at);
    if (firstAhead == grants.end() ||
        (firstAhead == grants.begin() && grants.size() >= kKeptGrants)) {
        return grants;
    }
    std::int64_t due = now;
    if (firstAhead != grants.begin()) {
        due = std::max(due, std::prev(firstAhead)->at + interval);
    }
    for (auto grant = firstAhead; grant != grants.end(); ++grant, due += interval) {
        grant->at = due;
    }
    return grants;
}

// With interval 1 and now 10, a last grant counted at 10 but made at 20 is 10 intervals ahead, so
// the next is due at 21. Made at 50 it is 40 ahead and ignored, and the next is due at 11.
std::int64_t nextDue(const std::vector<Grant>& grants, std::int64_t now, std::int64_t interval) {
    std::int64_t last = grants.back().at;
    for (const Grant& grant : grants) {
        if (grant.madeAt - now <= kLongestLead * interval) {
            last = std::max(last, grant.madeAt);
        }
    }
    return last + interval;
}

GrantHistory::GrantHistory(std::string_view offerKey, std::int64_t interval)
    : key_(std::string(offerKey) + "_history"), interval_(interval) {}

GrantHistory::Outlook GrantHistory::outlook(std::int64_t stored, std::int64_t now) const {
    const std::vector<Grant> grants = read(stored);
    const std::vector<Grant> dated = datedBehind(grants, now, interval_);
    if (dated != grants) {
        write(dated);
    }
    // The caller has to store `last`: if its own key keeps the old moment, the next read finds a
    // history that ends differently and discards it.
    return {dated.back().at, nextDue(dated, now, interval_)};
}

// `moment` must be later than `previous`, since read refuses a history whose moments do not rise,
// and the caller's own key must then hold `moment`.
void GrantHistory::add(std::int64_t previous, std::int64_t moment) const {
    std::vector<Grant> grants = read(previous);
    grants.push_back({moment, moment});
    if (grants.size() > kKeptGrants) {
        grants.erase(grants.begin(), grants.end() - kKeptGrants);
    }
    write(grants);
}

std::vector<Grant> GrantHistory::read(std::int64_t stored) const {
    std::vector<Grant> grants;
    for (const std::string& piece : splitText(secretStore().getText(key_), ',')) {
        const std::optional<Grant> grant = parseGrant(piece);
        // One bad or out-of-order piece discards the whole history, which keeps the rising order
        // that datedBehind searches by.
        if (!grant || (!grants.empty() && grant->at <= grants.back().at)) {
            return {{stored, stored}};
        }
        grants.push_back(*grant);
    }
    if (grants.empty() || grants.back().at != stored || grants.size() > kKeptGrants) {
        return {{stored, stored}};
    }
    return grants;
}

// Grants {8, 8} and {10, 50} become "8:8,10:50", the form that read splits at commas and
// parseGrant at the colon.
void GrantHistory::write(const std::vector<Grant>& grants) const {
    std::vector<std::string> pieces;
    pieces.reserve(grants.size());
    for (const Grant& grant : grants) {
        pieces.push_back(fmt::format("{}:{}", grant.at, grant.madeAt));
    }
    secretStore().setText(key_, fmt::format("{}", fmt::join(pieces, ",")));
}

} // namespace vialmix
