/*
 * Attaches the state behaviours to new nodes, so that callers need neither their classes nor their
 * headers.
 */
#include "core/state/StateServices.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/DataManager.h"
#include "core/state/TimerHandler.h"
#include "engine/scene/Node.h"

namespace vialmix {

void addContrastTests(Node& parent) {
    parent.add("ContrastTestCtr").attach<ContrastTestCtr>();
}

void addWaterState(Node& parent) {
    // The three share one node and are attached in this order.
    parent.spawn("DataManager", [](Node& node) {
        node.attach<SaveHandler>();
        node.attach<DataManager>();
        node.attach<TimerHandler>();
    });
}

} // namespace vialmix
