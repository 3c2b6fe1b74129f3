/*
 * Each state sets both the picture and the marker, so an entry may pass from one to another in any
 * order.
 */
#include "ui/lists/ItemBase.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace vialmix {

void ItemBase::OnSelected() {
    Image->node().setActive(true);
    Selected->setActive(true);
}

void ItemBase::OnDeselected() {
    Image->node().setActive(true);
    Selected->setActive(false);
}

void ItemBase::OnLocked() {
    // A locked entry shows neither.
    Image->node().setActive(false);
    Selected->setActive(false);
}

} // namespace vialmix
