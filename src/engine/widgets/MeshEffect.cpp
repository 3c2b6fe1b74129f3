/*
 * Marks the node's graphic dirty, so that its next mesh() runs the effects again.
 */
#include "engine/widgets/MeshEffect.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"

namespace vialmix {

void MeshEffect::rebuildMesh() const {
    if (auto* graphic = node().get<Graphic>()) {
        graphic->markDirty();
    }
}

} // namespace vialmix
