#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PixelSize.h"

namespace vialmix {

/// An sRGB pixel with premultiplied alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in rows from the top.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(PixelSize size);
    Bitmap(const Bitmap&) = default;
    Bitmap(Bitmap&&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    Bitmap& operator=(Bitmap&&) = default;
    /// Leaves its memory to the bitmaps that follow.
    ~Bitmap();

    /// Decodes a whole PNG file. A file that is cut short, damaged, or more than `longestSide`
    /// pixels either way is refused, with the reason in `whyNot`. Only the given bytes are read, so
    /// every input ends, in a time that grows with its length and a memory bounded by the side.
    /// Safe on any thread.
    static std::optional<Bitmap> fromPng(std::string_view bytes, int longestSide,
                                         std::string* whyNot = nullptr);
    /// For opaque bitmaps. False when the file cannot be written.
    bool writePng(const std::string& path) const;

    PixelSize size() const { return size_; }
    Pixel* row(int y) { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
    const Pixel* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
    Pixel at(int x, int y) const { return row(y)[x]; }

    /// No pixel lets anything through.
    bool isOpaque() const;

    /// Half as large each way, rounded up.
    Bitmap halved() const;
    static PixelSize halvedSize(PixelSize size) {
        return {(size.width + 1) / 2, (size.height + 1) / 2};
    }
    /// With the outermost pixels repeated once on every side.
    Bitmap padded() const;
    void flipVertically();

private:
    PixelSize size_;
    std::vector<Pixel> pixels_;
};

} // namespace vialmix
