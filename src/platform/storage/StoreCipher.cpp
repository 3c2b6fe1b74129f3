/*
 * Seals texts with AES-256-SIV under a key and a context, and opens them again. The context is
 * authenticated but not stored, so opening needs the same one. A sealed text is the Base64 form of
 * a 16-byte tag and the encrypted body. Both directions share the same steps, but the tag is read
 * after sealing and must be set before opening.
 */
#include "platform/storage/StoreCipher.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/Base64.h"
#include "platform/Owned.h"

namespace vialmix {

namespace {

constexpr int kTagBytes = 16;
/// Goes before every text, because OpenSSL's SIV mode cannot take an empty one.
constexpr char kLead = ':';

using Context = Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void require(int result) {
    // OpenSSL reports success as 1; both 0 and negative results are failures.
    if (result != 1) {
        throw std::runtime_error("the cipher library failed");
    }
}

Context begin(std::string_view key, bool sealing) {
    const Owned<EVP_CIPHER, EVP_CIPHER_free> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-SIV", nullptr));
    Context state(EVP_CIPHER_CTX_new());
    // No nonce is given, so the same key, text and context always seal to the same result.
    require(EVP_CipherInit_ex2(state.get(), cipher.get(), bytes(key), nullptr, sealing, nullptr));
    return state;
}

std::optional<std::string> transform(const Context& state, std::string_view input,
                                     std::string_view context) {
    const std::string bound = kLead + std::string(context);
    std::string output(input.size(), '\0');
    int size = 0;
    // The null output marks the first update as context, which has to come before the text. SIV
    // takes the text in one update. When opening, a wrong tag, key or context fails here and gives
    // no text.
    const bool done =
        EVP_CipherUpdate(state.get(), nullptr, &size, bytes(bound), int(bound.size())) == 1 &&
        EVP_CipherUpdate(state.get(), writableBytes(output), &size, bytes(input),
                         int(input.size())) == 1 &&
        EVP_CipherFinal_ex(state.get(), writableBytes(output), &size) == 1;
    return done ? std::optional(output) : std::nullopt;
}

} // namespace

std::string StoreCipher::makeKey() {
    std::string key(kKeyBytes, '\0');
    require(RAND_priv_bytes(writableBytes(key), kKeyBytes));
    return key;
}

std::string StoreCipher::seal(std::string_view text, std::string_view context) const {
    const Context state = begin(key_, true);
    const std::string body = transform(state, kLead + std::string(text), context).value();
    std::string tag(kTagBytes, '\0');
    require(EVP_CIPHER_CTX_ctrl(state.get(), EVP_CTRL_AEAD_GET_TAG, kTagBytes, tag.data()));
    return encodeBase64(tag + body);
}

std::optional<std::string> StoreCipher::open(std::string_view sealed,
                                             std::string_view context) const {
    std::string tagAndBody = decodeBase64(sealed).value_or("");
    // Text that is not Base64 becomes empty and ends here too. The body holds at least the lead,
    // so the shortest valid input is 17 bytes; "ab" takes 16 + 1 + 2 = 19.
    if (tagAndBody.size() <= kTagBytes) {
        return std::nullopt;
    }
    const Context state = begin(key_, false);
    require(EVP_CIPHER_CTX_ctrl(state.get(), EVP_CTRL_AEAD_SET_TAG, kTagBytes, tagAndBody.data()));
    const auto text = transform(state, std::string_view(tagAndBody).substr(kTagBytes), context);
    // Cuts off the one-byte lead that seal put before the text.
    return text ? std::optional(text->substr(sizeof kLead)) : std::nullopt;
}

} // namespace vialmix
