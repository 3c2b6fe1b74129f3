#pragma once

#include "engine/widgets/Visual.h"

namespace vialmix {

class Material;

/// While its node is shown, each finished frame is copied and drawn again through its material.
class PostProcess : public Visual {
public:
    /// None draws the copy as it is.
    virtual const Material* material() const = 0;
};

} // namespace vialmix
