/*
 * Keeps a graphic's mesh until something marks it dirty, and rebuilds it on the next request. The
 * graphic's own shape comes first, then the running mesh effects of its node, then the finishing
 * step.
 */
#include "engine/widgets/Graphic.h"

#include <atomic>

#include "engine/scene/Node.h"
#include "engine/widgets/MeshEffect.h"

namespace vialmix {
namespace {

std::atomic<std::uint64_t> meshesBuilt{0};

} // namespace

Graphic& Graphic::setColor(Color color) {
    change(color_, color);
    return *this;
}

Graphic& Graphic::setMaterial(std::shared_ptr<Material> material) {
    change(material_, std::move(material));
    return *this;
}

void Graphic::markDirty() {
    dirty_ = true;
    requestRedraw();
}

const Mesh& Graphic::mesh() {
    // The flag drops before the build, so a markDirty() during it brings another.
    if (std::exchange(dirty_, false)) {
        mesh_.clear();
        buildMesh(mesh_);
        for (const auto& behaviour : node().behaviours()) {
            auto* effect = dynamic_cast<MeshEffect*>(behaviour.get());
            if (effect && effect->isRunning() && !mesh_.vertices.empty()) {
                effect->ModifyMesh(mesh_);
            }
        }
        finishMesh(mesh_);
        // Stamps start at 1; 0 means never built.
        meshStamp_ = meshesBuilt.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    return mesh_;
}

} // namespace vialmix
