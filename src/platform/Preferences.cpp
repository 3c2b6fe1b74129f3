/*
 * Keeps the values as JSON in a map, with the changes noted beside them as text until
 * takeChanges() collects them. Reads pass through Values::get, which tells the observer the key,
 * and writes through Values::set, which drops those that change nothing.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
#include "platform/KeyObserver.h"

namespace vialmix {

using Json = nlohmann::json;

namespace {

// Bytes that are not valid UTF-8 are replaced, where a strict dump would throw.
std::string toText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Guards the casts below, as converting a number out of range is undefined. NaN fails both
// comparisons.
template <class Number>
bool fits(double value) {
    return value >= std::numeric_limits<Number>::lowest() &&
           value <= std::numeric_limits<Number>::max();
}

} // namespace

struct Preferences::Values {
    std::map<std::string, Json, std::less<>> entries;
    Changes changes;

    // A missing key gives a shared null. Null is never stored, so the two cannot be confused. The
    // reference holds until that entry is changed or removed.
    const Json& get(std::string_view key) const {
        static const Json kMissing;
        if (const auto& observer = *keyObserver) {
            observer(key);
        }
        const auto entry = entries.find(key);
        return entry == entries.end() ? kMissing : entry->second;
    }

    void set(std::string_view key, Json value) {
        // Numbers compare by value, so 1.0 written over 1 is dropped, as is the removal of a
        // missing key. The observer hears of writes too, through this get.
        if (get(key) == value) {
            return;
        }
        const std::string name(key);
        if (value.is_null()) {
            // No value marks a removal. A later change to the same key replaces this note, so only
            // the last one is handed out.
            changes[name] = std::nullopt;
            entries.erase(name);
        } else {
            changes[name] = toText(value);
            entries[name] = std::move(value);
        }
    }
};

Preferences::Preferences() : values_(std::make_unique<Values>()) {}

Preferences::~Preferences() = default;

bool Preferences::has(std::string_view key) const {
    return !values_->get(key).is_null();
}

void Preferences::remove(std::string_view key) {
    values_->set(key, nullptr);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const double value = getDouble(key, fallback);
    // 3.0 reads as 3, while 3.5 gives the fallback.
    return fits<int>(value) && value == std::trunc(value) ? static_cast<int>(value) : fallback;
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
    const Json& value = values_->get(key);
    // A whole number also serves as a flag: 2 reads as true and 0 as false.
    return value.is_boolean() ? value.get<bool>() : getInt(key, fallback) != 0;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const double value = getDouble(key, fallback);
    return fits<float>(value) ? static_cast<float>(value) : fallback;
}

double Preferences::getDouble(std::string_view key, double fallback) const {
    const Json& value = values_->get(key);
    return value.is_number() ? value.get<double>() : fallback;
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
    const Json& value = values_->get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    values_->set(key, value);
}

void Preferences::setBool(std::string_view key, bool value) {
    values_->set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    // Going through the shortest text stores 1.8f as 1.8, not as 1.7999999523.
    putJson(key, fmt::format("{}", value));
}

void Preferences::setDouble(std::string_view key, double value) {
    values_->set(key, value);
}

void Preferences::setText(std::string_view key, std::string_view value) {
    values_->set(key, std::string(value));
}

std::string Preferences::getJson(std::string_view key) const {
    return toText(values_->get(key));
}

bool Preferences::putJson(std::string_view key, std::string_view json) {
    Json value = parseJsonText(json);
    // Bad text parses to a discarded value, and the store stays as it was.
    if (value.is_discarded()) {
        return false;
    }
    values_->set(key, std::move(value));
    return true;
}

Changes Preferences::takeChanges() {
    return std::exchange(values_->changes, {});
}

} // namespace vialmix
