#pragma once

#include "core/state/ItemData.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Button;
class Image;

/// One entry of a scrolling list.
class ItemBase : public Behaviour {
public:
    /// The record that it shows, not a copy; the record outlives the entry.
    vialmix::ItemData* ItemData = nullptr;
    vialmix::Image* Image = nullptr;
    /// The marker of the chosen entry.
    Node* Selected = nullptr;
    vialmix::Button* Button = nullptr;

    virtual void OnSelected();
    virtual void OnDeselected();
    virtual void OnLocked();
};

} // namespace vialmix
