#pragma once

#include <memory>

#include "engine/widgets/MeshEffect.h"

namespace vialmix {

class Material;

/// Gives the glyphs of a text second texture coordinates for a material to read: u runs from 0 to 1
/// across each glyph, v from 0 to 1 up the glyph's whole line. A line without height is left alone.
class Detail : public MeshEffect {
public:
    void ModifyMesh(Mesh& mesh) override;

    /// A material for such a text: polished metal in the text's colour, with one glint along each
    /// line.
    static std::shared_ptr<Material> makeSheen();
};

} // namespace vialmix
