#include "platform/JsonText.h"

#include <nlohmann/json.hpp>

namespace vialmix {

namespace {

constexpr int kDeepestNesting = 64;

/// Whether some bracket opens more than `kDeepestNesting` deep, brackets in strings aside. It
/// looks at each byte once: the parser's own callback, which could tell the depth too, looks
/// over a whole object again each time one of its members ends.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        if (inString) {
            if (byte == '\\') {
                ++at;
            } else if (byte == '"') {
                inString = false;
            }
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            if (++depth > kDeepestNesting) {
                return true;
            }
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

nlohmann::json parseJsonText(std::string_view text) {
    using nlohmann::json;
    if (nestsTooDeep(text)) {
        return json::value_t::discarded;
    }
    return json::parse(text, nullptr, false);
}

} // namespace vialmix
