#include "platform/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace vialmix {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The signature, then the length and the name of the first chunk, which holds the size.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::size_t kPngHeaderLength = kPngStart.size() + 2 * sizeof(Uint32);

int bigEndianAt(std::string_view bytes, std::size_t offset) {
    Uint32 value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return static_cast<int>(SDL_SwapBE32(value));
}

Pixel premultiplied(Pixel straight) {
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * straight.a + 127) / 255);
    };
    return {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
}

/// Backgrounds come in this form, and SDL takes as long to convert it as to decode it.
bool isPlainRgb(SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface);
}

/// From a surface with the bytes R, G, B and perhaps A.
void copyRow(const SDL_Surface& surface, int y, Pixel* out) {
    const int step = surface.format->BytesPerPixel;
    const Uint8* in = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    for (const Pixel* end = out + surface.w; out != end; ++out, in += step) {
        const bool opaque = step == 3 || in[3] == SDL_ALPHA_OPAQUE;
        *out = opaque ? Pixel{in[0], in[1], in[2], SDL_ALPHA_OPAQUE}
                      : premultiplied({in[0], in[1], in[2], in[3]});
    }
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

std::optional<PixelSize> Bitmap::pngSize(std::string_view bytes) {
    if (bytes.size() < kPngHeaderLength || !bytes.starts_with(kPngStart)) {
        return std::nullopt;
    }
    const PixelSize size{bigEndianAt(bytes, kPngStart.size()),
                         bigEndianAt(bytes, kPngStart.size() + sizeof(Uint32))};
    return size.empty() ? std::nullopt : std::optional(size);
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr, SDL_FreeSurface);
    if (surface && !isPlainRgb(*surface) && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        copyRow(*surface, y, bitmap.row(y));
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
