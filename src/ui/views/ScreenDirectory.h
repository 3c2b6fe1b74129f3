#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

/// The tag of every node that is a view or a form; the node's name is the screen's name.
inline constexpr const char* kScreenTag = "screen";

/// The views and forms of the running scene, by name.
struct ScreenDirectory {
    static std::vector<std::string> names();
    /// Those that are shown, bottom first.
    static std::vector<std::string> openNames();
    /// False when the scene has no screen of that name, or more than one, which is a fault.
    static bool open(std::string_view name);
};

} // namespace vialmix
