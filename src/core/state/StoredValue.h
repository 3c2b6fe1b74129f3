#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/scene/Signal.h"
#include "platform/Preferences.h"

namespace vialmix {

/// One int, float or double under one key of the encrypted store. Every read goes to the store.
template <class T>
class StoredValue {
public:
    /// `key` must outlive the value; it is usually a literal.
    StoredValue(std::string_view key, T defaultValue) : key(key), defaultValue(defaultValue) {}

    T GetValue() const {
        if constexpr (std::is_same_v<T, int>) {
            return secretStore().getInt(key, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return secretStore().getFloat(key, defaultValue);
        } else {
            return secretStore().getDouble(key, defaultValue);
        }
    }

    /// Tells no listener.
    void SetValue(T value) {
        if constexpr (std::is_same_v<T, int>) {
            secretStore().setInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            secretStore().setFloat(key, value);
        } else {
            secretStore().setDouble(key, value);
        }
    }

    /// The sum stops at the limits of `T` rather than wrap around.
    void ChangeValue(T delta) {
        using Limits = std::numeric_limits<T>;
        const double sum = static_cast<double>(GetValue()) + delta;
        SetValue(static_cast<T>(std::clamp<double>(sum, Limits::lowest(), Limits::max())));
        onValueChanged.emit();
    }

    /// Raised by `ChangeValue` only.
    Signal<> onValueChanged;
    const std::string_view key;
    const T defaultValue;
};

} // namespace vialmix
