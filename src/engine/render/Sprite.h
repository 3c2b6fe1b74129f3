#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"

namespace vialmix {

class Bitmap;

/// A picture, cheap to copy. Its pixels are not read until it is first drawn.
class Sprite {
public:
    /// What the copies of a sprite share.
    struct Source;

    /// No picture.
    Sprite() = default;
    /// The picture `Art/<name>.pic`, such as "ui/coin". A missing one is reported as a fault, once
    /// a launch, and draws nothing. An empty name gives no picture.
    explicit Sprite(std::string_view name);

    /// A picture from outside the game, at most `longestSide` pixels either way (and never more
    /// than a texture can safely hold). No picture, and the reason in `whyNot`, when the bytes are
    /// no such PNG. A picture larger than `keptSide` is kept halved until it fits. Safe on any
    /// thread.
    static Sprite fromPng(std::string_view bytes, int longestSide, std::string* whyNot = nullptr,
                          int keptSide = std::numeric_limits<int>::max());
    /// Whether there is a picture of that name. Reports nothing.
    static bool exists(std::string_view name);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for no picture and for one made from bytes.
    const std::string& name() const;
    /// Canvas units, one to a pixel. Zero for no picture and for a missing one.
    Vec2 size() const;

    /// Reads the pixels anew, halved `level` times, which is less than `kPictureLevels`.
    std::optional<Bitmap> load(int level = 0) const;
    /// The same for all copies, for as long as one of them lives.
    const Source* identity() const { return source_.get(); }

private:
    std::shared_ptr<const Source> source_;
};

} // namespace vialmix
