#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

/// The level-file cipher; see docs/file-formats.md. A password has eight characters.
class SafetyUtils {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The running game's password: its `level_password` setting.
    static const std::string& SecretKey();

    /// Base64. A failure is logged and gives an empty result.
    static std::string Encrypt(std::string_view input, std::string_view password);
    static Bytes Encrypt(const Bytes& input, std::string_view password);

    /// Throws LevelError for bad Base64, a wrong password or damaged bytes.
    static std::string Decrypt(std::string_view content, std::string_view password);
    /// Leaves `content` with its two bytes exchanged.
    static Bytes Decrypt(Bytes& content, std::string_view password);

    /// Exchanges the first byte with the last but one.
    static void Swap(Bytes& data);
};

} // namespace vialmix
