/*
 * Builds the first scene in order: what lasts for the whole launch, then the services of this
 * scene, the promotion service and the loading screen, and last the rank. addLaunchServices() also
 * stands alone, for another scene that comes first.
 */
#include "app/BootScene.h"

#include "challenges/rank/RankViewCtr.h"
#include "core/services/Services.h"
#include "core/state/DoNotDestroy.h"
#include "core/state/GameWhData.h"
#include "core/state/StateServices.h"
#include "ui/ads/AdScreen.h"
#include "ui/boot/LoadingScreen.h"
#include "ui/promotion/Promotion.h"
#include "ui/views/NoticeBoard.h"

namespace vialmix {

void addLaunchServices(Node& root) {
    Node& lasting = root.add("launch").stretch();
    lasting.attach<DoNotDestroy>();
    lasting.attach<GameWhData>();
    addContrastTests(lasting);
    NoticeBoard::build(lasting);
    addLastingServices(root);
    AdScreen::install();
}

void buildBootScene(Node& root) {
    addLaunchServices(root);
    addSceneServices(root);
    addPromotionService(root);
    addLoadingScreen(root);
    RankViewCtr::SetRank();
}

} // namespace vialmix
