/*
 * Chains the flight and a scaling to 1, which run together, then the fade, then the node's
 * destruction.
 */
#include "ballsort/bonus/ScoreFlyAct.h"

#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

void ScoreFlyAct::onEnable() {
    sequence()
        .then(moveWorldTo(node(), endp->worldPosition(), moveTime))
        .with(scaleTo(node(), 1, moveTime))
        .then(fadeTo(node().get<Image>(), 0, hideTime))
        .onComplete(&node(), &Node::destroy);
}

} // namespace vialmix
