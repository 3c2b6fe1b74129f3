/*
 * Each layout pass gives this node its anchor's world rotation, and the anchor's world position
 * too if `isBl`.
 */
#include "bottlewater/board/WaterCell_positionTool.h"

#include "bottlewater/board/Bottle_Water.h"
#include "engine/scene/Node.h"

namespace vialmix {

void WaterCell_positionTool::onLayout() {
    if (isBl) {
        node().setWorldPosition(bw.waters_bl_p->worldPosition());
    }
    node().setWorldRotation(bw.waters_bl_p->worldRotation());
}

} // namespace vialmix
