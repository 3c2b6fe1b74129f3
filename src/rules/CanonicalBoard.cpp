#include "rules/CanonicalBoard.h"

#include <algorithm>
#include <set>

namespace vialmix {
namespace {

/// New colour numbers, handed out in order of first appearance.
struct Renaming {
    std::array<int, kMaxColours + 1> names{};
    int used = 0;

    Tube extendOver(const Tube& tube) {
        Tube renamed;
        for (int place = 0; place < tube.size(); ++place) {
            int& name = names[tube[place]];
            name = name == 0 ? ++used : name;
            renamed.push(name);
        }
        return renamed;
    }

    Tube preview(const Tube& tube) const { return Renaming(*this).extendOver(tube); }
};

/// The least renamed order of `tubes`. Only tubes that tie for the next place need a branch.
std::vector<Tube> leastOrder(const std::vector<Tube>& tubes, const Renaming& renaming) {
    if (tubes.empty()) {
        return {};
    }
    const auto renamed = [&](const Tube& tube) { return renaming.preview(tube); };
    const Tube next = renamed(std::ranges::min(tubes, {}, renamed));
    std::set<std::vector<Tube>> orders;
    for (const Tube& tube : std::set(tubes.begin(), tubes.end())) {
        if (renamed(tube) != next) {
            continue;
        }
        std::vector<Tube> rest = tubes;
        rest.erase(std::ranges::find(rest, tube));
        Renaming extended = renaming;
        extended.extendOver(tube);
        orders.insert(leastOrder(rest, extended));
    }
    std::vector<Tube> order = *orders.begin();
    order.insert(order.begin(), next);
    return order;
}

} // namespace

Board canonicalBoard(const Board& board) {
    return {leastOrder(board.tubes, {})};
}

} // namespace vialmix
