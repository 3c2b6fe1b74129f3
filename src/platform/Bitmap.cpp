#include "platform/Bitmap.h"

#include <algorithm>
#include <array>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include "platform/PngChunks.h"

namespace vialmix {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel premultiplied(Pixel straight) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * straight.a + 127) / 255);
    };
    return {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
}

Pixel average(Pixel p, Pixel q, Pixel r, Pixel s) {
    const auto quarter = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
    return {quarter(p.r + q.r + r.r + s.r), quarter(p.g + q.g + r.g + s.g),
            quarter(p.b + q.b + r.b + s.b), quarter(p.a + q.a + r.a + s.a)};
}

/// Most bitmaps last only until they are uploaded, and memory that is fresh from the system costs
/// several times as much to touch as a picture does to unpack. These are the two largest buffers so
/// far, the larger first: one for a picture and one for its padded copy.
thread_local std::array<std::vector<Pixel>, 2> spares;

void swapIfLarger(std::vector<Pixel>& candidate, std::vector<Pixel>& holder) {
    if (candidate.capacity() > holder.capacity()) {
        candidate.swap(holder);
    }
}

} // namespace

Bitmap::Bitmap(PixelSize size) : size_(size) {
    for (std::vector<Pixel>& spare : spares) {
        if (pixels_.capacity() == 0) {
            pixels_.swap(spare);
        }
    }
    pixels_.assign(static_cast<std::size_t>(size.width) * size.height, {});
}

Bitmap::~Bitmap() {
    for (std::vector<Pixel>& spare : spares) {
        swapIfLarger(pixels_, spare);
    }
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes, int longestSide,
                                      std::string* whyNot) {
    // libpng's own reader of memory ends every file at its last byte and turns every damage into
    // an error of this image, never into a message on the terminal or a read that is tried again.
    // It inflates the pixels row by row, into a bitmap of the size checked below.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto refuse = [&](std::string reason) -> std::optional<Bitmap> {
        png_image_free(&image);
        if (whyNot) {
            *whyNot = std::move(reason);
        }
        return std::nullopt;
    };
    const std::string pixelChunks = pixelChunksOf(bytes);
    if (!png_image_begin_read_from_memory(&image, pixelChunks.data(), pixelChunks.size())) {
        return refuse(image.message);
    }
    const PixelSize size{static_cast<int>(image.width), static_cast<int>(image.height)};
    if (image.width > static_cast<png_uint_32>(longestSide) ||
        image.height > static_cast<png_uint_32>(longestSide)) {
        return refuse(fmt::format("{}x{} pixels, more than {} either way", image.width,
                                  image.height, longestSide));
    }
    if (inflatesPastItsRows(pixelChunks)) {
        return refuse("the compressed rows run on far past the last row");
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(size);
    if (!png_image_finish_read(&image, nullptr, bitmap.row(0), 0, nullptr)) {
        return refuse(image.message);
    }
    for (Pixel& pixel : bitmap.pixels_) {
        if (pixel.a != SDL_ALPHA_OPAQUE) {
            pixel = premultiplied(pixel);
        }
    }
    return bitmap;
}

bool Bitmap::writePng(const std::string& path) const {
    constexpr int kBitsPerPixel = 32;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Pixel*>(row(0)), size_.width, size_.height, kBitsPerPixel,
            size_.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::halved() const {
    Bitmap half(halvedSize(size_));
    for (int y = 0; y < half.size_.height; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, size_.height - 1));
        Pixel* out = half.row(y);
        for (int left = 0; left < size_.width; left += 2) {
            const int right = std::min(left + 1, size_.width - 1);
            *out++ = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap Bitmap::padded() const {
    Bitmap larger({size_.width + 2, size_.height + 2});
    for (int y = 0; y < larger.size_.height; ++y) {
        const Pixel* source = row(std::clamp(y - 1, 0, size_.height - 1));
        Pixel* out = larger.row(y);
        out[0] = source[0];
        std::copy_n(source, size_.width, out + 1);
        out[size_.width + 1] = source[size_.width - 1];
    }
    return larger;
}

void Bitmap::flipVertically() {
    for (int y = 0; y < size_.height / 2; ++y) {
        std::swap_ranges(row(y), row(y) + size_.width, row(size_.height - 1 - y));
    }
}

} // namespace vialmix
