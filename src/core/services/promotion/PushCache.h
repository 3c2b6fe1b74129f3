#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/services/promotion/PushConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"

/// What the promotion server last sent, kept in the data folder. Every `package` here has passed
/// `isPlainFileName`. The folder of the templates is used only while it is a real folder: through a
/// link, a download would be written and the prune would delete elsewhere.
namespace vialmix::pushCache {

inline constexpr std::size_t kMaxConfigBytes = 64 * 1024;
inline constexpr std::size_t kMaxTemplateBytes = 1024 * 1024;
/// Pixels each way.
inline constexpr int kMaxTemplateSide = 1024;
/// A larger template is kept halved until it fits, since a cell is drawn smaller than this.
inline constexpr int kKeptTemplateSide = 512;

std::string configPath();
std::string templatePath(const std::string& package);
/// False when the folder of the templates was there already, or cannot be made.
bool makeTemplateFolder();
/// Whether the folder of the templates is a real folder; logs why not.
bool canUseTemplateFolder();

/// A cell template, or why there is none.
struct Template {
    Sprite picture;
    /// Empty when there is a picture, or when nothing was there to read.
    std::string whyNot;
};

/// A cached template that has read as a picture. Its picture is read again for each cell that
/// shows it, so that a long list keeps only the pictures in sight in memory.
struct TemplateFile {
    std::string path;

    /// Safe on any thread.
    Template read() const;
};

/// Whether the cached template has the length that the server names.
bool isCurrent(const PushItem& item);
/// No picture unless the bytes are a complete PNG within the limits. Safe on any thread.
Template readTemplate(std::string_view bytes);
/// The cached template at `templatePath`; nothing when it is no regular file of a real folder. Safe
/// on any thread, which the path itself is not.
Template loadTemplate(const std::string& path);
/// Removes a cached template that cannot be shown, so that the next configuration fetches it anew.
void discardTemplate(const std::string& package);
/// Removes the cached templates of the apps that the configuration does not name, and their
/// drafts. Only names for which `wasListed` holds are touched: only those can the cache have
/// written.
void keepOnlyTemplatesOf(const PushConfig& config,
                         const std::function<bool(const std::string&)>& wasListed);

/// Replaces the file atomically while the frames go on, and logs a failure. `written` must last as
/// long as the routine.
Routine write(std::string path, std::string content, bool& written);
/// The same for a template, which is not written unless the folder is real.
Routine writeTemplate(const std::string& package, std::string content, bool& written);

} // namespace vialmix::pushCache
