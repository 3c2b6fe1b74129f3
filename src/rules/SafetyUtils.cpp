/*
 * Enciphers level texts with AES-128 in CBC mode, exchanges two bytes of the result and writes it
 * as Base64; deciphering runs the same steps backwards. `runAes` serves both directions. Failures
 * leave by two ways: `Decrypt` lets LevelError through, while the byte form of `Encrypt` logs it
 * and returns nothing.
 */
#include "rules/SafetyUtils.h"

#include <memory>

#include <glib.h>
#include <openssl/evp.h>

#include "platform/Base64.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "rules/LevelError.h"

namespace vialmix {
namespace {

using Bytes = SafetyUtils::Bytes;

// In bytes; AES-128 has a key of this length too, and so has the CBC initialisation vector.
constexpr std::size_t kBlockSize = 16;

// The values are those that `EVP_CipherInit_ex` expects for its last argument.
enum class Direction { Decipher = 0, Encipher = 1 };

/// The password in UTF-16, low byte first.
Bytes keyOf(std::string_view password) {
    glong length = 0;
    const std::unique_ptr<gunichar2[], decltype(&g_free)> units(
        g_utf8_to_utf16(std::string(password).c_str(), -1, nullptr, &length, nullptr), g_free);
    // Null means that the password is not valid UTF-8. Eight UTF-16 units give the 16 key bytes; a
    // character outside the basic plane takes two units.
    if (!units || length * sizeof(gunichar2) != kBlockSize) {
        throw LevelError("the level password must have 8 characters");
    }
    Bytes key;
    for (glong unit = 0; unit < length; ++unit) {
        key.push_back(units[unit] & 0xFF);
        key.push_back(units[unit] >> 8);
    }
    return key;
}

Bytes runAes(const Bytes& input, std::string_view password, Direction direction) {
    const Bytes key = keyOf(password);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough room.
    Bytes output(input.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    // The key bytes double as the initialisation vector. `||` keeps the calls in order and stops
    // at the first failure; the final call writes behind the body and, when deciphering, checks
    // the padding.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        throw LevelError("bad padding: the text is damaged or the level password is wrong");
    }
    // Cuts off the unused room: 20 bytes give a buffer of 36, of which 16 + 16 = 32 are filled.
    output.resize(body + tail);
    return output;
}

} // namespace

const std::string& SafetyUtils::SecretKey() {
    return settings().text("level_password");
}

std::string SafetyUtils::Encrypt(std::string_view input, std::string_view password) {
    const Bytes bytes = Encrypt(Bytes(input.begin(), input.end()), password);
    return encodeBase64(std::string(bytes.begin(), bytes.end()));
}

Bytes SafetyUtils::Encrypt(const Bytes& input, std::string_view password) {
    try {
        Bytes output = runAes(input, password, Direction::Encipher);
        Swap(output);
        return output;
    } catch (const LevelError& error) {
        logError(error.what());
        return {};
    }
}

std::string SafetyUtils::Decrypt(std::string_view content, std::string_view password) {
    const auto decoded = decodeBase64(content);
    if (!decoded) {
        throw LevelError("bad Base64");
    }
    Bytes bytes(decoded->begin(), decoded->end());
    const Bytes plain = Decrypt(bytes, password);
    return {plain.begin(), plain.end()};
}

Bytes SafetyUtils::Decrypt(Bytes& content, std::string_view password) {
    // Exchanging the same two bytes again undoes the exchange, and this has to happen before
    // deciphering.
    Swap(content);
    return runAes(content, password, Direction::Decipher);
}

void SafetyUtils::Swap(Bytes& data) {
    // Without this check the index would wrap below zero for shorter data. In 32 bytes, bytes 0
    // and 30 change places.
    if (data.size() >= 2) {
        std::swap(data.front(), data[data.size() - 2]);
    }
}

} // namespace vialmix
