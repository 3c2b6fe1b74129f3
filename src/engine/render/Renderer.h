#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/Preparation.h"
#include "engine/widgets/DrawOrder.h"
#include "platform/Bitmap.h"

namespace vialmix {

/// Draws the scene tree into the current window. Make it after the `Window` and destroy it first.
class Renderer {
public:
    /// One frame. The engine's canvas should have the size that `Viewport` gives for `window`.
    /// Also makes ready some of what `Engine::prepareToShow` asked for. `bufferAge` is how many
    /// frames ago the window's buffer last held a frame of this renderer (`Window::bufferAge`):
    /// then only what changed since is drawn again. 0 draws all.
    void draw(Engine& engine, PixelSize window, int bufferAge = 0);
    /// Has the next frame draw all, as after something else drew in the window.
    void forgetFrame() { forgets_ = true; }

    /// Of the last frame.
    int drawCalls() const { return batch_.drawCalls(); }
    /// The share of the window that the last frame drew, from 0 to 1.
    double drawnShare() const { return drawnShare_; }
    /// False when the last frame drew some picture coarser than it wanted, to spread the unpacking
    /// over frames, or when some of what was asked to be made ready is not yet: then the next
    /// should be drawn even if nothing has changed.
    bool isSharp() const { return textures_.isSharp() && preparation_.isDone(); }
    /// The last frame. Call it before the window's swap.
    Bitmap readBack() const;

    /// Whether opaque pictures are drawn without blending, and the window is left uncleared under
    /// an opaque picture that fills it. On unless frames are compared with ones that blend all.
    void setOpaqueFill(bool on);

private:
    void beginFrame();
    /// Clips what follows to the canvas, or lets it reach the sides of a wide window.
    void keepInCanvas(bool inCanvas);
    /// Whether it is an opaque picture, or colour, that fills the whole window.
    bool hidesWindow(const DrawItem& item);
    /// For what such a picture hides, which shows again as soon as it goes: its textures stay as
    /// if it were drawn.
    void keepPictures(const DrawItem& item);
    /// How an item shows, with its look but for its reach; none when it shows nothing. Builds the
    /// stencil of its clips.
    struct Shown {
        const DrawItem* item = nullptr;
        Placement placement;
        DrawnLook look;
    };
    std::optional<Shown> shown(const DrawItem& item);
    void paint(const Shown& shown);
    void clearWindow();
    /// Draws the calls of the frame, in the areas given or, with none, everywhere.
    void submit(const Areas& areas, bool clears);
    void applyPostProcess(const PostProcess& pass);
    /// False when the clips leave nothing to see.
    bool buildStencil(const RectClip* innermost);
    bool applyMask(const RectClip& mask, const Transform& toPixels);

    DrawOrder order_;
    TextureCache textures_;
    Batch batch_;
    MeshPainter painter_{textures_, batch_};
    Preparation preparation_{textures_};

    PixelSize window_;
    Transform worldToPixels_;
    /// `stencil_` is kept while graphics under the same clip follow each other.
    Stencil stencil_;
    const RectClip* stencilOf_ = nullptr;
    /// Sums up the clips of `stencil_`, for `DrawnLook::clip`.
    std::uint64_t clipLook_ = 0;
    /// Around what they let through, in pixels.
    Rect clipBounds_;
    /// Of this frame, in order.
    std::vector<Shown> shown_;
    Damage damage_;
    double drawnShare_ = 1;
    bool forgets_ = false;
    /// Whether the last frame showed no more than its looks, so that the next may keep to parts.
    bool lastWasPlain_ = false;
    bool stencilIsOpen_ = true;
    bool hasSides_ = false;
    bool inCanvas_ = false;
    bool opaqueFill_ = true;
};

} // namespace vialmix
