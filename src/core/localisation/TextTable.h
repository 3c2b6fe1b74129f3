#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vialmix {

/// Texts by key.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// The text members of a JSON object. Anything else is reported as a fault of `resourceName`.
TextTable readTextTable(const nlohmann::json& object, std::string_view resourceName);

/// `pattern` with "{0}", "{1}" replaced; without arguments it is taken as it is. A pattern that
/// does not suit its arguments is a fault, and is returned unchanged.
std::string fillArguments(const std::string& pattern, const std::vector<std::string>& args);

/// Counts a text that a language lacks as a fault.
void reportMissingText(std::string_view language, std::string_view key);

} // namespace vialmix
