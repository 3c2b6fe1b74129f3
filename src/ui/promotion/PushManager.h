#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "platform/PerLaunch.h"
#include "ui/promotion/PanelSettingData.h"

namespace vialmix {

class PushLoader;
class PushPanelCtrl;
class ReportQueue;

/// Whether the manager fills the panel by itself after each scene change.
enum class ShowMode { Auto = 0, Custom = 1 };

/// Promotes the maker's other apps: puts a hidden panel into each scene and fills it with a cell
/// for each app that the loader has a picture of. It outlives the scenes.
class PushManager : public Behaviour {
public:
    /// Both must live as long as the manager.
    PushManager(PushLoader& loader, ReportQueue& reports) : loader_(loader), reports_(reports) {}

    /// Builds a panel; it attaches a `PushPanelCtrl`.
    Template ppcTemplate;
    /// Takes the canvas that has the tag, not the scene's first.
    bool multiCanvas = false;
    std::string canvasTag;
    /// Also makes a panel under `canvas` when the manager starts.
    bool singleScene = false;
    /// The size for which the cell templates are drawn.
    Vec2 DesignCellSize{0, 0};
    vialmix::SizeMode SizeMode = vialmix::SizeMode::Auto;
    /// Of the `Custom` size mode.
    Vec2 PanelSize{0, 0};
    Vec2 CellSize{0, 0};
    Vec2 CellSpacing{0, 0};
    /// Of the `Auto` size mode; also the size of a cell.
    float PanelHeight = 0;
    vialmix::ShowMode ShowMode = vialmix::ShowMode::Auto;
    /// Seconds from a scene change to the automatic fill.
    float Delay = 0;
    /// The parent of the current panel.
    Handle<Node> canvas;

    /// None, with an error in the log, until a manager has started.
    static PushManager* Instance();
    static const PanelSettingData& GetPanelSettingData() { return *psd; }
    Node* GetCanvas() const { return canvas.get(); }
    int ShowedCount() const { return static_cast<int>(showedDic.size()); }

    /// Fills the panel. Returns the number of cells when it is shown, else -1.
    int Push();
    /// Adds the cell of one app; false when it adds nothing.
    bool PushOne(const std::string& name);
    /// Hides the panel.
    void Pull();
    Vec2 GetPushCellScale() const;
    void SetPanelData();
    /// Call once the new scene stands.
    void OnSceneChanged();

private:
    struct Cell {
        std::string package;
        Handle<Node> node;
    };

    static inline Handle<PushManager> _instance;
    static inline PerLaunch<PanelSettingData> psd;

    void onWake() override;
    void onStart() override;

    void FindCanvas();
    void SingleSceneCreatePanel();
    void createPanel();
    bool hasCell(const std::string& package) const;

    PushLoader& loader_;
    ReportQueue& reports_;
    /// The cells of the current panel in the order in which they were added.
    std::vector<Cell> showedDic;
    Handle<PushPanelCtrl> ppc;
};

} // namespace vialmix
