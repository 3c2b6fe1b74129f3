#include "ui/promotion/Promotion.h"

#include <algorithm>

#include "core/services/promotion/FlurryReport.h"
#include "core/services/promotion/PushLoader.h"
#include "core/state/DoNotDestroy.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "platform/Settings.h"
#include "ui/game/Game.h"
#include "ui/game/PlayScene.h"
#include "ui/hud/StripTag.h"
#include "ui/promotion/PushManager.h"
#include "ui/promotion/PushPanelCtrl.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr const char* kCanvasTag = "promotion";
constexpr float kDesignCellSide = 220;
/// From one cell's centre to the next, when there are five or more.
constexpr float kCellPitch = 160;
/// Seconds; time for a first load to finish.
constexpr float kFillDelay = 3;
/// Under the board, so that a tube which pours up there is not hidden.
constexpr int kSortOrder = -1;

const std::string& server() {
    return settings().text("promotion_server");
}

/// Tells the manager of the new scene, and hides the panel while something else needs the strip.
class PromotionStrip : public Behaviour {
public:
    explicit PromotionStrip(Node& canvas) : canvas_(canvas) {}

private:
    void onStart() override {
        engine().scene().visit([this](Node& other) {
            if (other.tag() == kStripTag) {
                others_.emplace_back(other);
            }
        });
        if (PushManager* manager = PushManager::Instance()) {
            manager->OnSceneChanged();
        }
    }

    void onUpdate(float) override { canvas_.setActive(isFree()); }

    bool isFree() const {
        const Game* game = Game::current();
        const auto isShown = [](const Handle<Node>& other) { return other && other->shown(); };
        return game && game->mode() == PlayMode::Normal && !game->isReplaying() &&
               std::ranges::none_of(others_, isShown);
    }

    Node& canvas_;
    std::vector<Handle<Node>> others_;
};

void buildPanel(Node& panel) {
    constexpr float kPlateInset = 32;
    panel.attach<PushPanelCtrl>().inset = kPlateInset;
    theme::plate(panel, "ui/rounded", {}, kWhite.withAlpha(0.2f)).node().stretch({kPlateInset, -2});
}

} // namespace

void addPromotionService(Node& root) {
    if (server().empty()) {
        return;
    }
    Node& service = root.add("PushManager");
    service.attach<DoNotDestroy>();
    auto& loader = service.attach<PushLoader>(server());
    loader.eliminateSelf = true;
    loader.appPackageName = settings().text("app_id");

    auto& manager = service.attach<PushManager>(loader, service.attach<ReportQueue>());
    manager.ppcTemplate = buildPanel;
    manager.multiCanvas = true;
    manager.canvasTag = kCanvasTag;
    manager.DesignCellSize = Vec2(kDesignCellSide);
    manager.SizeMode = SizeMode::Custom;
    manager.PanelSize = hud::kStrip.size;
    manager.CellSize = Vec2(theme::kMinTapSize);
    manager.CellSpacing = {kCellPitch - kDesignCellSide, 0};
    manager.Delay = kFillDelay;
}

void addPromotion(PlayScene& scene) {
    if (server().empty()) {
        return;
    }
    Node& holder = theme::sheet(scene.hud, "promotion");
    holder.attach<Canvas>(Layer::Board, kSortOrder);
    // Centred on the strip of a 9:16 window. In a taller one the panel lifts itself by half of what
    // the buttons rise, and so stays midway between them and the board.
    Node& canvas = theme::sheet(holder, "canvas").setTag(kCanvasTag);
    canvas.setPosition({0, kCanvasSize.y / 2 + hud::kStrip.position.y});
    holder.attach<PromotionStrip>(canvas);
}

} // namespace vialmix
