#pragma once

#include <string_view>

namespace vialmix {

/// Whether a database's write-ahead log was damaged after it was written. The library reads a log
/// up to its first frame that does not check out, and takes the rest for what a kill left
/// unfinished; a whole transaction beyond that frame, whose sums run on from it, shows that it
/// is damage instead. A log whose header does not check out, as a kill or a power cut can leave
/// one that is being made or started over, holds nothing for the library: it is damage only when
/// a whole transaction after the header runs on from it.
bool writeAheadLogIsDamaged(std::string_view bytes);

} // namespace vialmix
