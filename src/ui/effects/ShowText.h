#pragma once

#include "engine/widgets/MeshEffect.h"

namespace vialmix {

/// Shows only the first part of a text's glyphs, as a typewriter would.
class ShowText : public MeshEffect {
public:
    /// The share of the glyphs that is shown, from 0 to 1.
    float P() const { return p; }
    void SetP(float share);

    void ModifyMesh(Mesh& mesh) override;

private:
    float p = 1;
};

} // namespace vialmix
