/*
 * Converts between bytes and Base64 text through OpenSSL, using the streaming decoder for the way
 * back.
 */
#include "platform/Base64.h"

#include <vector>

#include <openssl/evp.h>

#include "platform/Owned.h"

namespace vialmix {

using Bytes = std::vector<unsigned char>;

std::string encodeBase64(std::string_view bytes) {
    const Bytes input(bytes.begin(), bytes.end());
    // Four characters for every three bytes begun, plus the zero that EVP_EncodeBlock appends: 5
    // bytes need 9. The returned length leaves that zero out.
    Bytes text((input.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), input.data(), static_cast<int>(input.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<std::string> decodeBase64(std::string_view text) {
    const Owned<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> context(EVP_ENCODE_CTX_new());
    EVP_DecodeInit(context.get());
    const Bytes input(text.begin(), text.end());
    Bytes bytes(input.size() + 1);
    int body = 0;
    int tail = 0;
    // Only a negative result is an error; the final call writes behind the body, so both lengths
    // add up.
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &body, input.data(),
                         static_cast<int>(input.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) < 0) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.begin() + body + tail);
}

} // namespace vialmix
