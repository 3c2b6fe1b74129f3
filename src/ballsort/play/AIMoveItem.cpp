/*
 * Chooses the target of an automatic move by narrowing the candidates: a lone one wins at once,
 * then one of the pure bottles, then a mixed one with room for the whole run, then an empty one.
 */
#include "ballsort/play/AIMoveItem.h"

#include <algorithm>
#include <vector>

namespace vialmix {

int chooseAutoMove(std::span<const AIMoveItem> candidates, int run) {
    using Type = AIMoveItem::Type;
    if (candidates.size() <= 1) {
        return candidates.empty() ? -1 : candidates.front().index;
    }
    const auto ofType = [candidates](Type type) {
        std::vector<AIMoveItem> items(candidates.begin(), candidates.end());
        std::erase_if(items, [type](const AIMoveItem& item) { return item.type != type; });
        return items;
    };

    const std::vector<AIMoveItem> pure = ofType(Type::Pure);
    if (pure.size() == candidates.size()) {
        // On a tie std::ranges::max returns the first, so the lower place wins.
        return std::ranges::max(pure, {}, &AIMoveItem::count).index;
    }
    if (!pure.empty()) {
        return pure.front().index;
    }

    std::vector<AIMoveItem> roomy = ofType(Type::Mixed);
    // For a run of 3, a mixed bottle with 2 free places drops out.
    std::erase_if(roomy, [run](const AIMoveItem& item) { return item.count < run; });
    const std::vector<AIMoveItem> empty = ofType(Type::Empty);
    if (empty.empty()) {
        // Without an empty bottle, two roomy ones leave the choice to the player.
        return roomy.size() == 1 ? roomy.front().index : -1;
    }
    return (roomy.empty() ? empty : roomy).front().index;
}

} // namespace vialmix
