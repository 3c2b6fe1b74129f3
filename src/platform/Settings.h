#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vialmix {

/// The values of Assets/settings.json with the `--set` overrides applied. A setting keeps the type
/// of its default; asking for an unknown key or another type throws.
class Settings {
public:
    /// Each override is "KEY=VALUE". Throws std::runtime_error, worded for the user, on a bad one.
    Settings(const std::string& defaultsPath, const std::vector<std::string>& overrides);

    const std::string& text(std::string_view key) const;
    int integer(std::string_view key) const;
    bool flag(std::string_view key) const;

    /// The items of a comma-separated text.
    std::vector<std::string> list(std::string_view key) const;

    /// Applies one "KEY=VALUE".
    void set(std::string_view assignment);

private:
    using Value = std::variant<bool, int, std::string>;

    const Value& find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

Settings& settings();

} // namespace vialmix
