#pragma once

#include "engine/widgets/PostProcess.h"

namespace vialmix {

/// A pass over the finished frame that changes nothing.
class NoEffectPostProcess : public PostProcess {
public:
    const Material* material() const override { return nullptr; }
};

} // namespace vialmix
