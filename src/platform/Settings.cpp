/*
 * Turns a JSON object into a map of typed values, then lets "KEY=VALUE" texts replace them. The
 * defaults go in first and the overrides follow in order, so the later of two for one key wins.
 * The type that a default received decides how set reads its text and which typed reader may ask
 * for the key. Keys come from the defaults alone, since set looks each one up before it stores.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Strings.h"

namespace vialmix {

namespace {

[[noreturn]] void refuse(std::string_view key, std::string_view value, std::string_view wanted) {
    throw std::runtime_error(fmt::format("setting '{}' takes {}, not '{}'", key, wanted, value));
}

// A key outside the table passes, and is then bound by its type alone. Values are compared as
// text: for water_group "3" passes and "03" is refused, though both parse to 3.
void checkChoice(std::string_view key, std::string_view value) {
    const std::map<std::string_view, std::vector<std::string_view>> choices = {
        {"network", {"auto", "online", "offline"}},
        {"ads", {"screen", "none"}},
        {"water_group", {"0", "1", "2", "3", "4", "5"}},
    };
    const auto allowed = choices.find(key);
    if (allowed != choices.end() && std::ranges::count(allowed->second, value) == 0) {
        refuse(key, value, fmt::format("one of {}", fmt::join(allowed->second, ", ")));
    }
}

void checkVersion(std::string_view value) {
    const auto numbers = splitText(value, '.');
    // A piece that does not parse becomes -1, so one comparison refuses it along with the
    // negatives. "2.0" passes; "2." has an empty last piece and does not.
    const auto isNumber = [](const std::string& text) { return parseInt(text).value_or(-1) >= 0; };
    if (numbers.empty() || !std::ranges::all_of(numbers, isNumber)) {
        refuse("version", value, "numbers joined by dots, such as 2.0");
    }
}

} // namespace

Settings::Settings(const std::string& defaultsPath, const std::vector<std::string>& overrides) {
    // A missing file reads as empty text, and the last argument makes a failed parse give a
    // discarded value instead of an exception. The one test for an object below covers both.
    const auto defaults =
        nlohmann::json::parse(readFile(defaultsPath).value_or(""), nullptr, false);
    if (!defaults.is_object()) {
        throw std::runtime_error(fmt::format("cannot read the settings in {}", defaultsPath));
    }
    for (const auto& [key, value] : defaults.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else {
            // Fractions, nulls, arrays and objects are kept as their JSON text: 0.5 becomes "0.5",
            // to be read with text().
            values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    for (const std::string& assignment : overrides) {
        set(assignment);
    }
}

// std::get throws std::bad_variant_access for a setting of another type; nothing is converted.
const std::string& Settings::text(std::string_view key) const {
    return std::get<std::string>(find(key));
}

int Settings::integer(std::string_view key) const {
    return std::get<int>(find(key));
}

bool Settings::flag(std::string_view key) const {
    return std::get<bool>(find(key));
}

// An empty text gives no items, and blanks around a comma stay in the items.
std::vector<std::string> Settings::list(std::string_view key) const {
    return splitText(text(key), ',');
}

void Settings::set(std::string_view assignment) {
    // The first equals sign divides, so "KEY=a=b" carries the value "a=b".
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw std::runtime_error(fmt::format("--set takes KEY=VALUE, not '{}'", assignment));
    }
    const std::string key(assignment.substr(0, equals));
    const std::string_view value = assignment.substr(equals + 1);
    // An unknown key throws here. All checks come before the store, so a refused assignment leaves
    // the old value.
    const Value& current = find(key);
    checkChoice(key, value);
    if (key == "version") {
        checkVersion(value);
    }

    if (std::holds_alternative<bool>(current)) {
        if (value != "true" && value != "false") {
            refuse(key, value, "true or false");
        }
        values_[key] = value == "true";
    } else if (std::holds_alternative<int>(current)) {
        const auto number = parseInt(value);
        if (!number) {
            refuse(key, value, "a whole number");
        }
        values_[key] = *number;
    } else {
        values_[key] = std::string(value);
    }
}

const Settings::Value& Settings::find(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        throw std::runtime_error(fmt::format("unknown setting '{}'", key));
    }
    return entry->second;
}

} // namespace vialmix
