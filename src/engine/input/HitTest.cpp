#include "engine/input/HitTest.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Graphic.h"
#include "platform/PerLaunch.h"

namespace vialmix {

Node* hitTest(Vec2 point) {
    static PerLaunch<DrawOrder> order;
    // The bars beside a letterboxed canvas hide whatever is parked there.
    if (!engine().root().containsWorldPoint(point)) {
        return nullptr;
    }
    const DrawItem* hit = order->hit(engine(), point);
    return hit && hit->interactable ? &hit->graphic->node() : nullptr;
}

} // namespace vialmix
