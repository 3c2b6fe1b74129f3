/*
 * Builds the service nodes of a scene in three groups, each under a child of its own. The scene
 * group has to precede the water group, because LocalizationManager passes its language to
 * LanguageCtr as it wakes.
 */
#include "core/services/Services.h"

#include "core/audio/AudioManager.h"
#include "core/audio/ControlSound.h"
#include "core/localisation/LanguageCtr.h"
#include "core/localisation/LocalizationManager.h"
#include "core/services/ads/ADManager.h"
#include "core/services/ads/ADManager_W.h"
#include "core/services/ads/ADTimeTool.h"
#include "core/services/analytics/FiebaseInit.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/services/analytics/FlurryManager.h"
#include "core/skins/SkinCtr.h"
#include "core/state/DoNotDestroy.h"

namespace vialmix {

void addLastingServices(Node& parent) {
    Node& services = parent.add("LastingServices");
    // These components share one node and so one lifetime. ADManager depends on that: it reports
    // rewards through FlurryEvents::instance and sets a flag on ADTimeTool.
    services.attach<DoNotDestroy>();
    services.attach<FlurryEvents>();
    services.attach<FiebaseInit>();
    services.attach<ADTimeTool>();
    services.attach<ADManager>();
}

void addSceneServices(Node& parent) {
    Node& services = parent.add("SceneServices");
    services.attach<LanguageCtr>();
    services.attach<SkinCtr>();
    services.add("ControlSound").attach<ControlSound>();
}

void addWaterServices(Node& parent) {
    Node& services = parent.add("WaterServices");
    // On waking this reads and may write the language in the settings record, which is why
    // DataManager has to be there first.
    services.attach<LocalizationManager>();
    services.attach<FlurryManager>();
    services.attach<ADManager_W>();
    services.add("AudioManager").attach<AudioManager>();
}

} // namespace vialmix
