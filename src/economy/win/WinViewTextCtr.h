#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "platform/PerLaunch.h"

namespace vialmix {

/// Shows the next word of praise each time it is enabled.
class WinViewTextCtr : public Behaviour {
public:
    /// Openings in this launch.
    static inline PerLaunch<std::size_t> index;

    /// One node for each word.
    std::vector<Node*> txts;

private:
    void onEnable() override {
        const Node* next = txts[(*index)++ % txts.size()];
        for (Node* word : txts) {
            word->setActive(word == next);
        }
    }
};

} // namespace vialmix
