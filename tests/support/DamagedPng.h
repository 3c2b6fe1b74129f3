#pragma once

#include <string>

namespace vialmix {

/// The signature, a 220x220 header, and a text chunk whose length runs past the end of the file. A
/// reader that takes a short read for a whole one is handed the same chunk again for ever.
inline const std::string kPngThatRunsPastItsEnd{
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\xdc\0\0\0\xdc\x08\x06"
    "\0\0\0\x1bZ\xcf\x81\0\x08\0\x06tEXt\0\0\0\0\0\0\0\0",
    49};

} // namespace vialmix
