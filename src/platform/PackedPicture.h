#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

// The form in which the build leaves the art, because it unpacks some twenty times faster than a
// PNG decodes: a signature, the width and the height, and then for each level its premultiplied
// pixels as one Zstandard frame.

namespace vialmix {

/// Level n of a picture is the picture halved n times.
inline constexpr int kPictureLevels = 4;
/// Bytes at the start of the file that `packedPictureSize` needs.
inline constexpr std::size_t kPackedHeaderLength = 8;

std::string packPicture(Bitmap picture);

/// Of level 0; none when the bytes are no packed picture.
std::optional<PixelSize> packedPictureSize(std::string_view bytes);
/// None when the bytes are damaged.
std::optional<Bitmap> unpackPicture(std::string_view bytes, int level);

} // namespace vialmix
