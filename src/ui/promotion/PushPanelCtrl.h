#pragma once

#include "engine/scene/Node.h"
#include "ui/promotion/PanelSettingData.h"

namespace vialmix {

class GridLayout;

/// Lays the promotion panel out for its number of cells.
class PushPanelCtrl : public Behaviour {
public:
    /// The parent of the cells.
    Node& contentGLG();
    /// What the panel is sized against.
    Rect CanvasRt();

    /// Canvas units at each end of the panel that the cells keep clear of.
    float inset = 0;

private:
    void onEnable() override;
    void onUpdate(float dt) override;

    void FindContentList();
    void SetGridLayoutGroup();
    /// Spreads one to four cells; false for any other count.
    bool Setting_Insufficient();
    void Setting_Auto();
    void Setting_Custom();
    void Setting_Server() { Setting_Custom(); }
    /// Shows as many cells as fit in one row at their full size. When there are more, the last
    /// place holds a button that turns to the next page of cells.
    void keepToOneRow();
    void showPage(int page);
    void turnPage() { showPage((page_ + 1) % pages()); }
    int pages() const { return (childCount + perPage_ - 1) / perPage_; }

    GridLayout* contentList = nullptr;
    /// The cells of the last layout.
    int childCount = 0;
    Handle<Node> canvas;
    PanelSettingData psd;
    Node* pager_ = nullptr;
    int perPage_ = 1;
    int page_ = 0;
};

} // namespace vialmix
