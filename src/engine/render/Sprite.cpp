/*
 * Makes sprites that share a Source, either named and read from a file under the asset folder, or
 * packed in memory from PNG bytes. The constructor reads just the file's header, for the size;
 * load unpacks the pixels anew at each call. An empty name in the Source is what tells load to use
 * the bytes.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PackedPicture.h"
#include "platform/PerLaunch.h"
#include "platform/Resources.h"

namespace vialmix {

struct Sprite::Source {
    std::string name;
    /// A picture that has no name, packed.
    std::string bytes;
    // Zero for a missing picture, which load then gives up on without opening the file or
    // reporting again.
    PixelSize size;
};

namespace {

/// A small file can claim gigabytes of pixels. This is also the largest texture that is safe.
constexpr int kLongestOutsideSide = 2048;

std::string pathOf(std::string_view name) {
    return assetFolder() + "/Art/" + std::string(name) + ".pic";
}

std::optional<PixelSize> readSize(std::string_view name) {
    std::string header(kPackedHeaderLength, '\0');
    std::ifstream(pathOf(name), std::ios::binary).read(header.data(), std::ssize(header));
    return packedPictureSize(header);
}

} // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) {
        return;
    }
    // Gives equal names the same Source, so that sprites made separately compare equal, since
    // equality compares pointers. A missing picture is entered too.
    static PerLaunch<std::map<std::string, std::shared_ptr<const Source>, std::less<>>> known;
    if (const auto found = known->find(name); found != known->end()) {
        source_ = found->second;
        return;
    }
    const auto size = readSize(name);
    if (!size) {
        reportFault("missing picture: " + std::string(name));
    }
    source_ =
        std::make_shared<const Source>(Source{std::string(name), "", size.value_or(PixelSize{})});
    known->emplace(name, source_);
}

Sprite Sprite::fromPng(std::string_view bytes, int longestSide, std::string* whyNot, int keptSide) {
    Sprite sprite;
    std::optional<Bitmap> bitmap =
        Bitmap::fromPng(bytes, std::min(longestSide, kLongestOutsideSide), whyNot);
    // With a keptSide of 500, a side of 1600 goes to 800 and then 400; a side of exactly 500
    // stays.
    while (bitmap && std::max(bitmap->size().width, bitmap->size().height) > keptSide) {
        bitmap = bitmap->halved();
    }
    if (bitmap) {
        // Taken before the bitmap is moved into packPicture.
        const PixelSize size = bitmap->size();
        sprite.source_ =
            std::make_shared<const Source>(Source{"", packPicture(std::move(*bitmap)), size});
    }
    return sprite;
}

bool Sprite::exists(std::string_view name) {
    return readSize(name).has_value();
}

const std::string& Sprite::name() const {
    static const std::string kNoName;
    return source_ ? source_->name : kNoName;
}

Vec2 Sprite::size() const {
    return source_ ? Vec2(source_->size.width, source_->size.height) : Vec2(0, 0);
}

std::optional<Bitmap> Sprite::load(int level) const {
    if (!source_ || source_->size.empty()) {
        return std::nullopt;
    }
    if (source_->name.empty()) {
        return unpackPicture(source_->bytes, level);
    }
    auto bitmap = unpackPicture(readFile(pathOf(source_->name)).value_or(""), level);
    if (!bitmap) {
        // Unlike a missing picture, this calls reportFault at each load that fails.
        reportFault("damaged picture: " + source_->name);
    }
    return bitmap;
}

} // namespace vialmix
