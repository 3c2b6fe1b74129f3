#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vialmix {

/// Hides the entries of the encrypted store with AES-SIV. The same text always seals to the same
/// result, so a sealed key can be looked up, and any change to a sealed text is noticed.
class StoreCipher {
public:
    static constexpr size_t kKeyBytes = 64;

    static std::string makeKey();

    /// `key` is `kKeyBytes` long.
    explicit StoreCipher(std::string key) : key_(std::move(key)) {}

    /// Base64 that opens only with the same `context`, so a value cannot move to another key.
    std::string seal(std::string_view text, std::string_view context) const;
    /// None when the text was tampered with.
    std::optional<std::string> open(std::string_view sealed, std::string_view context) const;

private:
    std::string key_;
};

} // namespace vialmix
