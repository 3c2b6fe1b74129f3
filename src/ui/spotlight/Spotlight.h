#pragma once

#include <string>
#include <vector>

#include "ui/spotlight/GuideManager.h"

namespace vialmix {

struct SpotlightStep {
    Node* target = nullptr;
    std::string caption;
};

/// Lays a tour over `parent`. It begins shortly after it is first shown.
GuideManager& buildSpotlight(Node& parent, const std::vector<SpotlightStep>& steps);

} // namespace vialmix
