#pragma once

#include "core/services/promotion/PushCache.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Gives the node's `Image` the picture of a promotion cell while the cell is in sight, read anew
/// from the cache, and lets it go when the cell leaves: however long the list, the cells hold only
/// the pictures of the page that shows.
class CellPicture : public Behaviour {
public:
    explicit CellPicture(pushCache::TemplateFile file) : file_(std::move(file)) {}

private:
    void onEnable() override;
    void onDisable() override;

    Routine read();
    /// Nothing is drawn without a picture.
    void showPicture(Sprite picture);

    pushCache::TemplateFile file_;
};

} // namespace vialmix
