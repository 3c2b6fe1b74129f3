#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/services/promotion/PushCache.h"
#include "core/services/promotion/PushConfig.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// Gets what the promotion panel shows: the configuration, from the server, the cache or the
/// game's resources, and a picture for each promoted app. A load that failed is tried again.
class PushLoader : public Behaviour {
public:
    /// `server` is a scheme and a host, such as "https://example.com".
    explicit PushLoader(std::string server);

    /// The folder of the cell templates, with its closing slash.
    std::string serverURL;
    std::string configURL;
    /// The built-in configuration.
    std::string resourceURL = "Config/PushConfig";
    /// Drops `appPackageName` from the list.
    bool eliminateSelf = false;
    std::string appPackageName = "glyphmix.app";
    /// One less than the retries that are left.
    int DownLoadTimes = 4;
    /// Seconds from a failed load to its retry.
    int Interval = 45;

    std::optional<PushConfig> pushConfig;
    /// Cell templates by package name, of the apps that the configuration in force names. Each
    /// has been read whole once; its picture is read again for each cell.
    std::map<std::string, pushCache::TemplateFile> assetDic;
    /// The apps that are left out of the panel because they are installed.
    std::vector<std::string> InstalledList;
    /// How many apps may appear in the panel.
    int pushCount = 0;
    /// The first load has been through all templates.
    bool isLoadOver = false;

    /// `pushConfig` has been replaced.
    Signal<> configLoaded;

private:
    void onStart() override { startRoutine(LoadConfig()); }

    Routine LoadConfig();
    std::string storedConfigText() const;
    void AfterLoadConfig();
    void InstallCheck();
    Routine DownLoadAssetBundle();
    Routine download(std::string package);
    Routine LoadAsset();
    Routine ContinueDownload();

    /// The last configuration came from the server, and so did all that it asked for.
    bool isAllAssetLoad = false;
};

} // namespace vialmix
