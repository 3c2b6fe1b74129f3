#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

/// One promoted app.
struct PushItem {
    /// As the server sent it: ask `isPackageName` before making a key, a path or an address of it.
    std::string packageName;
    /// Bytes of its cell template; a cached file of another size is downloaded again.
    double assetSize = 0;
    /// It stays in the panel even when it is installed.
    bool PushMode_Install = false;
};

/// The sizes of a panel that is sized by the server, in canvas units.
struct PanelSetting {
    float PanelWidth = 0;
    float PanelHeight = 0;
    float ItemWidth = 0;
    float ItemHeight = 0;
    float SpacingWidth = 0;
    float SpaceHeight = 0;
};

/// What the promotion server wants shown.
struct PushConfig {
    /// In the order of the panel.
    std::vector<PushItem> PushList;
    std::optional<vialmix::PanelSetting> PanelSetting;
    /// The panel shows only when it has more cells than this.
    int minPushCount = 0;
    bool PushMode_random = false;
    /// Installed apps stay in the panel.
    bool PushMode_Install = false;

    /// None when the text is no JSON object, or a known key has a value of the wrong kind.
    static std::optional<PushConfig> parse(std::string_view text);

    /// Whether `PushList` has that package.
    bool names(std::string_view package) const;
};

/// Two or more words of letters, digits and underscores, joined by dots: "com.example.app".
bool isPackageName(std::string_view name);

} // namespace vialmix
