#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/Changes.h"

namespace vialmix {

/// A key-value store that is read from memory; the platform writes its changes out at the end of
/// the frame. A missing key, or a value of another type, reads as the fallback.
class Preferences {
public:
    Preferences();
    ~Preferences();

    bool has(std::string_view key) const;
    void remove(std::string_view key);

    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setText(std::string_view key, std::string_view value);

    /// The value as JSON text; "null" when the key is missing.
    std::string getJson(std::string_view key) const;
    /// Stores any JSON value; null removes the key. False when the text is not JSON.
    bool putJson(std::string_view key, std::string_view json);

    /// What changed since the last call, with the values as JSON.
    Changes takeChanges();

private:
    struct Values;

    std::unique_ptr<Values> values_;
};

/// Flags, shop and rank keys, stored as they are.
Preferences& plainStore();
/// Counters and progress, stored with keys and values encrypted.
Preferences& secretStore();

} // namespace vialmix
