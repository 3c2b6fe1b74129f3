#pragma once

#include <optional>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Damage.h"
#include "platform/PixelSize.h"

namespace vialmix {

/// The pixels of the graphics at the bottom of a frame, kept in a texture while they stand still
/// and what lies over them moves, such as a view's panels under turning rays. A frame then copies
/// them, in one pass that needs no blending, rather than drawing each. It keeps only the box
/// around the parts of the window that the frames drew while the graphics stood still, so the
/// texture of a pour is some tubes large, and frames that draw beyond it draw all anew.
class LayerCache {
public:
    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    /// Those whose pixels it holds, bottom first; none when it holds nothing.
    const std::vector<DrawnLook>& looks() const { return looks_; }
    /// Those that the next frame should draw into it, then from it; none for none.
    const std::vector<DrawnLook>& toFill() const { return toFill_; }
    /// After each frame that may keep layers: names the graphics at the bottom to be kept once
    /// they have stood still for a few frames while what lies over them changed, if drawing them
    /// costs more than a copy. `drawn` is how many the frame drew from it, `areas` the parts of
    /// the window that it drew (none for all).
    void plan(const Damage& damage, PixelSize window, std::size_t drawn, const Areas& areas);
    /// Whether what it holds, or is to be filled with, takes in all of those parts.
    bool holds(const Areas& areas) const { return within(box_, areas); }
    bool willHold(const Areas& areas) const { return within(boxToFill_, areas); }
    /// Nothing is to be filled.
    void cancelFilling() { toFill_.clear(); }
    /// Has what is drawn from now on go into the texture, made for what it is to hold if need
    /// be. Returns false, with drawing going on where it did, when the driver cannot draw into
    /// such a texture.
    bool beginFilling(PixelSize window);
    /// Back to where frames were drawn before; from now on it holds what `toFill` named.
    void endFilling();
    /// It holds nothing.
    void drop() { looks_.clear(); }
    /// The texture, one of its pixels to one of the window's, and where it lies in the window.
    Region region() const;
    const PixelArea& box() const { return box_; }
    /// Of its texture.
    std::size_t bytes() const { return std::size_t{4} * size_.width * size_.height; }
    /// Once a frame. The texture goes once a frame neither draws from it nor will fill it.
    void endFrame(bool used);

private:
    bool within(const PixelArea& box, const Areas& areas) const;
    void release();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    /// Of what frames were drawn in before filling began.
    int drawnBefore_ = 0;
    PixelSize window_;
    /// Of the texture.
    PixelSize size_;
    PixelArea box_;
    PixelArea boxToFill_;
    /// Around what the frames drew since the graphics at the bottom stood still.
    std::optional<PixelArea> drawnSince_;
    std::vector<DrawnLook> looks_;
    std::vector<DrawnLook> toFill_;
    /// Of the last frames.
    std::size_t stillBottom_ = 0;
    int stillFrames_ = 0;
};

} // namespace vialmix
