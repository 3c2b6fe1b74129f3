/*
 * Turns the server's JSON text into a `PushConfig`, and tests package names before they serve as
 * file names or store keys. The readers throw on a value of the wrong kind and `parse` turns that
 * into no configuration, so one bad item discards the whole text. Missing keys and nulls get
 * defaults instead.
 */
#include "core/services/promotion/PushConfig.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace vialmix {
namespace {

using nlohmann::json;

/// A null counts as a missing key. Throws when `object` is none or the value is of another kind.
template <class T>
T field(const json& object, const char* key) {
    // `get_ref` throws when `object` is not a JSON object, whereas `find` on the JSON value itself
    // would just report a missing key.
    const auto& members = object.get_ref<const json::object_t&>();
    const auto found = members.find(key);
    return found == members.end() || found->second.is_null() ? T{} : found->second.get<T>();
}

template <class T>
T number(const json& object, const char* key) {
    using Limits = std::numeric_limits<T>;
    // Clamped before the cast, because casting a double outside the range of `T` is undefined. For
    // an int, 1e12 becomes 2147483647 and 2.9 becomes 2.
    return static_cast<T>(
        std::clamp<double>(field<double>(object, key), Limits::lowest(), Limits::max()));
}

/// None for a missing key or a null. It is not copied, since a copy recurses through any nesting.
const json* child(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

PushItem readItem(const json& item) {
    return {field<std::string>(item, "packageName"), field<double>(item, "assetSize"),
            field<bool>(item, "PushMode_Install")};
}

PanelSetting readPanel(const json& panel) {
    return {number<float>(panel, "PanelWidth"),   number<float>(panel, "PanelHeight"),
            number<float>(panel, "ItemWidth"),    number<float>(panel, "ItemHeight"),
            number<float>(panel, "SpacingWidth"), number<float>(panel, "SpaceHeight")};
}

PushConfig readConfig(const json& root) {
    PushConfig config;
    // These reads also prove that `root` is an object, which `child` does not check.
    config.minPushCount = number<int>(root, "minPushCount");
    config.PushMode_random = field<bool>(root, "PushMode_random");
    config.PushMode_Install = field<bool>(root, "PushMode_Install");
    if (const json* list = child(root, "PushList")) {
        for (const json& item : list->get_ref<const json::array_t&>()) {
            config.PushList.push_back(readItem(item));
        }
    }
    // An empty panel object still yields a `PanelSetting`, with every size 0; a missing one leaves
    // the optional empty.
    if (const json* panel = child(root, "PanelSetting")) {
        config.PanelSetting = readPanel(*panel);
    }
    return config;
}

} // namespace

std::optional<PushConfig> PushConfig::parse(std::string_view text) {
    try {
        return readConfig(json::parse(text));
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

bool PushConfig::names(std::string_view package) const {
    return std::ranges::count(PushList, package, &PushItem::packageName) > 0;
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool canKeyAnInstallState(std::string_view name) {
    return name.find('.') != std::string_view::npos;
}

} // namespace vialmix
