#pragma once

#include <string>
#include <string_view>

// What of a PNG file the decoder is handed, and what it is spared.

namespace vialmix {

/// The file without the chunks that do not decide the pixels. libpng inflates and keeps the
/// others, such as texts and colour profiles, each up to 8 MB: a small file could ask for a
/// gigabyte that way. Past a chunk that runs beyond the end, the rest is left as it is, for the
/// decoder to refuse.
std::string pixelChunksOf(std::string_view png);

/// Whether the compressed rows of a PNG whose header reads inflate to more than the rows of that
/// header hold, by more than an eighth. libpng inflates the stream to its end, so a picture of
/// 1 MiB could cost a second of a core each time it is read, with a gigabyte of zeros after its
/// last row. A stream that is damaged or ends early is not counted here: the decoder refuses it.
bool inflatesPastItsRows(std::string_view png);

} // namespace vialmix
