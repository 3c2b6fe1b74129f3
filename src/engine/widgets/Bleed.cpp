#include "engine/widgets/Bleed.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace vialmix {

bool Bleed::reaches(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->get<Bleed>()) {
            return true;
        }
    }
    return false;
}

void Bleed::widen() {
    if (size_ == Size::Own) {
        return;
    }
    const float extra = std::max(engine().windowWidth() - engine().canvasSize().x, 0.0f) / 2;
    if (extra != widened_) {
        widened_ = extra;
        node().stretch({-extra, 0});
    }
}

} // namespace vialmix
