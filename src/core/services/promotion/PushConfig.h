#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vialmix {

/// One promoted app.
struct PushItem {
    /// As the server sent it: ask `isPlainFileName` before making a path of it, and encode it for
    /// an address.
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

/// Whether the name stays inside its folder when it is a file's name there: it is not empty, "." or
/// "..", and it holds no separator and no NUL, at which the system would end the path.
bool isPlainFileName(std::string_view name);

/// Whether the name may be the key of its install state in the plain store. An app's package name
/// always holds a dot and the game's own keys never do, so a name without one could otherwise
/// overwrite a skin's flag or the moment of the last free spin.
bool canKeyAnInstallState(std::string_view name);

} // namespace vialmix
