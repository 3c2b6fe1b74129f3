#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vialmix {

/// On one line.
std::string encodeBase64(std::string_view bytes);

/// White space is ignored. None when the text is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace vialmix
