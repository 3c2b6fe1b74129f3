#include "ui/promotion/PushPanelCtrl.h"

#include <algorithm>
#include <array>

#include "engine/scene/Engine.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Mirroring.h"
#include "ui/promotion/PushManager.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

/// Of the height that a tall canvas has to spare.
constexpr float kLiftShare = 0.25f;
/// The spacing of the `Auto` size mode, as a share of the panel's height.
constexpr float kAutoSpacing = 0.1f;

/// How a few cells are spread.
struct Spread {
    /// Of the canvas's width.
    float widthShare;
    /// What the cells take of the panel's width.
    float cellsWidth;
    /// Each gap's share of the rest.
    float gapShare;
};

constexpr int kFewestSpread = 2;
constexpr std::array<Spread, 3> kSpreads{{{0.66f, 440, 1}, {0.78f, 660, 0.5f}, {1, 880, 0.33f}}};

} // namespace

Node& PushPanelCtrl::contentGLG() {
    if (!contentList) {
        FindContentList();
    }
    return contentList->node();
}

Rect PushPanelCtrl::CanvasRt() {
    if (!canvas) {
        canvas = PushManager::Instance()->GetCanvas();
    }
    return canvas->rect();
}

void PushPanelCtrl::FindContentList() {
    Node* found = node().find("ContentList");
    Node& list = found ? *found : node().add("ContentList").stretch();
    contentList = list.get<GridLayout>();
    if (!contentList) {
        contentList = &list.attach<GridLayout>().setAlignment(Anchor::Centre);
    }
}

void PushPanelCtrl::onEnable() {
    const int cells = PushManager::Instance()->ShowedCount();
    if (cells != childCount) {
        childCount = cells;
        SetGridLayoutGroup();
    }
}

void PushPanelCtrl::onUpdate(float) {
    // Every frame, since the window may be resized.
    node().setPosition({0, std::max((CanvasRt().height() - kCanvasSize.y) * kLiftShare, 0.0f)});
}

void PushPanelCtrl::SetGridLayoutGroup() {
    psd = PushManager::GetPanelSettingData();
    FindContentList();
    contentList->setCellSize(psd.DesignSize);
    if (!Setting_Insufficient()) {
        if (psd.SizeMode == SizeMode::Server) {
            Setting_Server();
        } else if (psd.SizeMode == SizeMode::Custom) {
            Setting_Custom();
        } else {
            Setting_Auto();
        }
    }
    keepToOneRow();
}

bool PushPanelCtrl::Setting_Insufficient() {
    if (childCount == 1) {
        node().setSize({psd.DesignSize.x, psd.PanelSize.y});
        return true;
    }
    const int index = childCount - kFewestSpread;
    if (index < 0 || index >= std::ssize(kSpreads)) {
        return false;
    }
    const Spread& spread = kSpreads[index];
    const float width = CanvasRt().width() * spread.widthShare;
    node().setSize({width, psd.PanelSize.y});
    contentList->setSpacing({(width - spread.cellsWidth) * spread.gapShare, psd.CellSpacing.y});
    return true;
}

void PushPanelCtrl::Setting_Auto() {
    node().setSize({CanvasRt().width(), psd.PanelHeight});
    contentList->setSpacing(Vec2(psd.PanelHeight * kAutoSpacing));
}

void PushPanelCtrl::Setting_Custom() {
    node().setSize({CanvasRt().width(), psd.PanelSize.y});
    contentList->setSpacing(psd.CellSpacing);
}

void PushPanelCtrl::keepToOneRow() {
    // A second row would lie over the board and a smaller cell would be hard to hit, so a long
    // list turns pages instead.
    const float gap = contentList->spacing().x;
    const float pitch = psd.DesignSize.x + gap;
    const float drawn = psd.DesignSize.x * PushManager::Instance()->GetPushCellScale().x;
    const float room = node().size().x - 2 * inset;
    const int fit = std::max(2, static_cast<int>((room - drawn) / pitch) + 1);
    const bool paged = childCount > fit;
    perPage_ = paged ? fit - 1 : std::max(childCount, 1);
    // The page button stands at the reading end of the row.
    const float readingSide = readsRightToLeft() ? -1.0f : 1.0f;
    contentList->setColumns(perPage_).node().setPosition({paged ? -readingSide * pitch / 2 : 0, 0});
    if (paged && !pager_) {
        Button& button = theme::iconButton(node(), "PromotionPage", "icons/next",
                                           {{0, 0}, Vec2(theme::kMinTapSize)});
        button.clicked.connect(this, &PushPanelCtrl::turnPage);
        pager_ = &button.node();
    }
    if (pager_) {
        // In the place after the last cell.
        pager_->setPosition({readingSide * pitch * static_cast<float>(perPage_) / 2, 0})
            .setActive(paged);
    }
    showPage(0);
}

void PushPanelCtrl::showPage(int page) {
    page_ = page;
    for (int index = 0; const std::unique_ptr<Node>& cell : contentGLG().children()) {
        cell->setActive(index++ / perPage_ == page);
    }
}

} // namespace vialmix
