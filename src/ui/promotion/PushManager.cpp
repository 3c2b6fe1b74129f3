/*
 * Keeps a hidden promotion panel under a canvas and fills it with one cell per promoted app. A
 * scene change drops the record of the old cells, looks up the canvas, builds a panel there and,
 * in the automatic show mode, schedules Push. Push adds cells through PushOne, which records each
 * in showedDic, and then decides whether the panel is shown. When the loader reports its
 * configuration, SetPanelData copies the sizes into the static psd, from which the panel's
 * controller takes its layout.
 */
#include "ui/promotion/PushManager.h"

#include <algorithm>

#include "core/services/promotion/AndroidUtil.h"
#include "core/services/promotion/FlurryReport.h"
#include "core/services/promotion/PushLoader.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "ui/promotion/CellPicture.h"
#include "ui/promotion/PushPanelCtrl.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr TimerName kPushCall{"Push"};

/// 1 where either length is unset.
float ratio(float wanted, float designed) {
    return wanted > 0 && designed > 0 ? wanted / designed : 1;
}

// Works on each axis alone: {150, 0} wanted for {200, 200} designed gives {0.75, 1}.
Vec2 ratio(Vec2 wanted, Vec2 designed) {
    return {ratio(wanted.x, designed.x), ratio(wanted.y, designed.y)};
}

/// The button is a child, so that its wobble leaves the scale of the cell alone.
Button& fillCell(Node& cell, const std::string& package, const pushCache::TemplateFile& picture) {
    Node& face = theme::sheet(cell, package);
    Node& shown = theme::sheet(face, "picture", Vec2(16));
    shown.attach<Image>().setKeepAspect(true);
    shown.attach<CellPicture>(picture);
    Node& badge = theme::picture(face, "ui/circle", {{-28, 46}, Vec2(72), Anchor::BottomRight},
                                 palette::kGreen)
                      .node();
    theme::picture(badge, "icons/download", {{0, 0}, Vec2(50)});
    return theme::makeButton(face);
}

} // namespace

PushManager* PushManager::Instance() {
    if (!_instance) {
        logError("PushManager is missing from the start scene");
    }
    return _instance.get();
}

void PushManager::onWake() {
    loader_.configLoaded.connect(this, &PushManager::SetPanelData);
}

void PushManager::onStart() {
    // The panel's controller reaches the manager through Instance(), so the handle is set before a
    // panel can be made.
    _instance = this;
    SingleSceneCreatePanel();
}

void PushManager::SetPanelData() {
    // Both of these hold for each size mode; the branches below write just the fields of their own
    // mode and leave the others as they were.
    psd->SizeMode = SizeMode;
    psd->DesignSize = DesignCellSize;
    if (SizeMode == vialmix::SizeMode::Auto) {
        psd->PanelHeight = PanelHeight;
    } else if (SizeMode == vialmix::SizeMode::Custom) {
        psd->PanelSize = PanelSize;
        psd->CellSize = CellSize;
        psd->CellSpacing = CellSpacing;
    } else if (loader_.pushConfig && loader_.pushConfig->PanelSetting) {
        const PanelSetting& sent = *loader_.pushConfig->PanelSetting;
        psd->PanelSize = {sent.PanelWidth, sent.PanelHeight};
        psd->CellSize = {sent.ItemWidth, sent.ItemHeight};
        psd->CellSpacing = {sent.SpacingWidth, sent.SpaceHeight};
    }
}

Vec2 PushManager::GetPushCellScale() const {
    switch (SizeMode) {
    case vialmix::SizeMode::Server:
        return ratio(psd->CellSize, DesignCellSize);
    case vialmix::SizeMode::Custom:
        return ratio(CellSize, DesignCellSize);
    case vialmix::SizeMode::Auto:
        // The cell becomes a square of the panel's height: a height of 150 over a design of {200,
        // 300} gives {0.75, 0.5}.
        return ratio(Vec2(PanelHeight), DesignCellSize);
    }
    return {1, 1};
}

void PushManager::OnSceneChanged() {
    // The record belongs to the previous panel. If it stayed, hasCell would refuse the same apps
    // in the new one.
    showedDic.clear();
    FindCanvas();
    if (ShowMode == vialmix::ShowMode::Auto) {
        invoke(kPushCall, Delay, [this] { Push(); });
    }
}

void PushManager::FindCanvas() {
    if (multiCanvas) {
        canvas = engine().scene().findByTag(canvasTag);
    } else {
        const Canvas* first = engine().scene().getInChildren<Canvas>();
        canvas = first ? &first->node() : nullptr;
    }
    createPanel();
}

void PushManager::SingleSceneCreatePanel() {
    if (singleScene) {
        createPanel();
    }
}

void PushManager::createPanel() {
    if (canvas) {
        // The panel starts inactive, so nothing is seen before Push has put cells into it.
        Node& panel = canvas->add("PushPanel").setActive(false);
        ppcTemplate(panel);
        ppc = panel.get<PushPanelCtrl>();
    }
}

int PushManager::Push() {
    const std::optional<PushConfig>& config = loader_.pushConfig;
    if (!loader_.isLoadOver || !config || !ppc || loader_.pushCount < config->minPushCount) {
        return -1;
    }
    // Once every counted app has a cell there is nothing to add. Otherwise the whole list is tried
    // again, and PushOne turns away those already there.
    if (ShowedCount() != loader_.pushCount) {
        for (const PushItem& item : config->PushList) {
            PushOne(item.packageName);
        }
    }
    for (const auto& [package, cell] : showedDic) {
        if (config->PushMode_random) {
            // This moves the node among its siblings only; showedDic keeps the order of adding.
            cell->setSiblingIndex(chance().range(0, ShowedCount()));
        }
        reports_.Report(FlurryReport::kShow, package);
    }
    const bool show = ShowedCount() > config->minPushCount;
    // Activation comes after the cells are added, because the controller counts them in onEnable
    // to choose its layout.
    ppc->node().setActive(show);
    return show ? ShowedCount() : -1;
}

bool PushManager::PushOne(const std::string& name) {
    const auto picture = loader_.assetDic.find(name);
    // An app gets no cell while there is no panel, when its picture has not been loaded, when it
    // already has a cell or when it is installed on the device.
    if (!ppc || picture == loader_.assetDic.end() || hasCell(name) ||
        std::ranges::count(loader_.InstalledList, name) > 0) {
        return false;
    }
    Node& cell = ppc->contentGLG().spawn("cell", [&](Node& node) {
        node.setSize(DesignCellSize).setScale(GetPushCellScale());
        // The click handler outlives this call, so it holds its own copy of the name.
        fillCell(node, name, picture->second).clicked.connect(this, [name] {
            AndroidUtil::JumpToGoolge(name);
            FlurryReport::PushStateReport(FlurryReport::kClick, name);
        });
    });
    showedDic.push_back({name, cell});
    return true;
}

bool PushManager::hasCell(const std::string& package) const {
    return std::ranges::count(showedDic, package, &Cell::package) > 0;
}

// The cells and their record stay, so a later Push can show the same panel again.
void PushManager::Pull() {
    if (ppc) {
        ppc->node().setActive(false);
    }
}

} // namespace vialmix
