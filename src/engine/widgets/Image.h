#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace vialmix {

/// Pixels at each side of a picture that keep their size when it is stretched.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Borders&) const = default;
};

/// How the shown part of an image grows with its fill amount.
enum class Fill {
    Horizontal, ///< From the left, or from the right in a mirrored place.
    Vertical,   ///< From the bottom.
    Radial,     ///< Clockwise from the top.
};

/// A picture stretched over the node's rectangle; without a sprite, a plain colour.
class Image : public GraphicOf<Image> {
public:
    Image() = default;
    explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    Image& setSprite(Sprite sprite) { return with(sprite_, std::move(sprite)); }
    /// Gives the node the size of the picture.
    Image& setNativeSize();

    /// Shows the picture undistorted, as large as fits, in the middle of the rectangle.
    Image& setKeepAspect(bool keep) { return with(keepAspect_, keep); }

    /// Nine-slices the picture. The borders shrink together when the rectangle is too small.
    Image& setSliced(Borders borders) { return with(borders_, std::optional(borders)); }
    Image& setSliced(float border) { return setSliced({border, border, border, border}); }
    /// Canvas units for each pixel of the borders; 1 by default.
    Image& setBorderScale(float scale) { return with(borderScale_, scale); }

    /// Horizontal by default. `reversed` fills from the other end, or the other way round. A radial
    /// fill ignores the slicing.
    Image& setFill(Fill fill, bool reversed = false);
    /// From 0 to 1; 1 by default.
    float fillAmount() const { return fillAmount_; }
    Image& setFillAmount(float amount);
    /// A sliced bar that fills sideways is shortened instead of cut off, so its end stays round.
    Image& setKeepEnd(bool keep) { return with(keepEnd_, keep); }

protected:
    void buildMesh(Mesh& mesh) override;

private:
    Rect pictureArea() const;
    bool fillsFromTheRight() const;
    Rect filledPart(const Rect& area) const;
    void addCropped(Mesh& mesh, const Rect& area, const Rect& uv, const Rect& shown,
                    float spriteScale) const;
    void addSlices(Mesh& mesh, const Rect& area, const Rect& shown) const;
    void addSector(Mesh& mesh, const Rect& area) const;

    Sprite sprite_;
    std::optional<Borders> borders_;
    float borderScale_ = 1;
    Fill fill_ = Fill::Horizontal;
    float fillAmount_ = 1;
    bool fillReversed_ = false;
    bool keepAspect_ = false;
    bool keepEnd_ = false;
};

} // namespace vialmix
