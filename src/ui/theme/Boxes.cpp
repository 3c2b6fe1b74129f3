/*
 * Builds the empty nodes that other theme parts sit in. Slotted boxes go through place(), which
 * also decides whether a part must swap sides in right-to-left languages, while sheet() stretches
 * over its parent and bypasses that.
 */
#include "ui/theme/Boxes.h"

#include "engine/widgets/LineLayout.h"
#include "engine/widgets/Mirroring.h"
#include "engine/widgets/TapArea.h"

namespace vialmix::theme {

Node& place(Node& node, const Slot& slot) {
    node.setAnchor(slot.anchor).setPosition(slot.position).setSize(slot.size);
    // A part off the middle changes sides where the labels read from right to left.
    if (Mirroring* mirroring = node.get<Mirroring>()) {
        // An existing Mirroring is told of each new slot, a centred one included, so a node may be
        // placed again.
        mirroring->placed();
    } else if (slot.position.x != 0 || slot.anchor.x != Anchor::Centre.x) {
        node.attach<Mirroring>().follow();
    }
    return node;
}

Node& box(Node& parent, std::string name, const Slot& slot) {
    return place(parent.add(std::move(name)), slot);
}

Node& mirrorImage(Node& parent, std::string name, const Slot& slot) {
    Node& node = box(parent, std::move(name), slot);
    // place() has attached a Mirroring already if the slot is off the middle; a centred box may
    // have none yet, so one is added here.
    Mirroring* mirroring = node.get<Mirroring>();
    (mirroring ? *mirroring : node.attach<Mirroring>()).setPoints(true);
    return node;
}

Node& sheet(Node& parent, std::string name, Vec2 margin) {
    return parent.add(std::move(name)).stretch(margin);
}

Node& row(Node& parent, std::string name, const Slot& slot, float spacing) {
    return box(parent, std::move(name), slot).attach<RowLayout>(spacing).node();
}

Node& column(Node& parent, std::string name, const Slot& slot, float spacing) {
    return box(parent, std::move(name), slot).attach<ColumnLayout>(spacing).node();
}

Node& blocker(Node& parent, std::string name) {
    return sheet(parent, std::move(name)).attach<TapArea>().node();
}

} // namespace vialmix::theme
