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
    void keepToOneRow();

    GridLayout* contentList = nullptr;
    /// The cells of the last layout.
    int childCount = 0;
    Handle<Node> canvas;
    PanelSettingData psd;
};

} // namespace vialmix
