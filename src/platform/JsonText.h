#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vialmix {

/// Parses a text that may be damaged. The result `is_discarded()` when the text is not JSON, or is
/// nested so deeply that copying or printing the value could overflow the stack.
nlohmann::json parseJsonText(std::string_view text);

} // namespace vialmix
