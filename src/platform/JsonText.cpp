#include "platform/JsonText.h"

#include <nlohmann/json.hpp>

namespace vialmix {

namespace {

constexpr int kDeepestNesting = 64;

} // namespace

nlohmann::json parseJsonText(std::string_view text) {
    using nlohmann::json;
    bool tooDeep = false;
    const auto keeps = [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return true;
    };
    json value = json::parse(text, keeps, false);
    if (tooDeep) {
        return json::value_t::discarded;
    }
    return value;
}

} // namespace vialmix
