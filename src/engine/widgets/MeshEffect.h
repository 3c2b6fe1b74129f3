#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Rewrites the mesh of the graphic on its node each time that mesh is built. Several effects run
/// in the order in which they were attached.
class MeshEffect : public Behaviour {
public:
    /// Called only while the effect is running, and never with an empty mesh.
    virtual void ModifyMesh(Mesh& mesh) = 0;

    /// Call after changing a setting of a running effect.
    void rebuildMesh() const;

protected:
    void onEnable() override { rebuildMesh(); }
    void onDisable() override { rebuildMesh(); }
};

} // namespace vialmix
