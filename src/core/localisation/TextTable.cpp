/*
 * Turns parsed JSON into a table of texts and fills the placeholders of a text. Bad input is
 * reported as a fault and the caller still gets a value to go on with: the members that were
 * texts, or the pattern unchanged.
 */
#include "core/localisation/TextTable.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace vialmix {

TextTable readTextTable(const nlohmann::json& object, std::string_view resourceName) {
    TextTable table;
    if (!object.is_object()) {
        reportFault(fmt::format("{} holds no table of texts", resourceName));
        return table;
    }
    for (const auto& [key, text] : object.items()) {
        if (text.is_string()) {
            table.emplace(key, text.get<std::string>());
        } else {
            reportFault(fmt::format("{}: \"{}\" is not a text", resourceName, key));
        }
    }
    return table;
}

std::string fillArguments(const std::string& pattern, const std::vector<std::string>& args) {
    // Without arguments the pattern is not parsed at all, so single braces in it are harmless and
    // doubled ones stay doubled.
    if (args.empty()) {
        return pattern;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : args) {
        store.push_back(argument);
    }
    // Patterns come from resources and are checked only at run time. With two arguments "{2}"
    // throws, as does an unmatched brace, while an argument that the pattern does not use is
    // ignored.
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& error) {
        reportFault(fmt::format("cannot fill the text \"{}\": {}", pattern, error.what()));
        return pattern;
    }
}

void reportMissingText(std::string_view language, std::string_view key) {
    reportFault(fmt::format("missing text \"{}\" in {}", key, language));
}

} // namespace vialmix
