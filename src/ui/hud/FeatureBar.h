#pragma once

#include "engine/scene/Node.h"
#include "ui/theme/HudLayout.h"

namespace vialmix {

/// The row of buttons that lead away from the board. It spreads the shown ones evenly, and hides
/// as a whole during a battle, a daily challenge or a replay.
class FeatureBar : public Behaviour {
public:
    static inline Handle<FeatureBar> instance;

    static FeatureBar& build(Node& parent);

    /// The parent for that feature's button, which is built in its centre. Switch this node, not
    /// the button, to show or hide the feature. All but the mode button start hidden.
    Node& slot(hud::Feature feature) const;
    /// From now on `other` shows and hides with the bar.
    void showWithBar(Node& other) const;
    /// While `cover` is shown, the buttons fade as it passes over them, so that their notice dots
    /// do not stand out above its edge.
    void fadeUnder(const Node& cover) { cover_ = &cover; }
    /// How far a caption that slides out of `feature`'s button, along the reading direction, may
    /// reach from that button's centre: `wanted`, or less so that it ends before a button that it
    /// would only partly cover.
    float reachFrom(hud::Feature feature, float wanted) const;

private:
    void onWake() override { instance = this; }
    void onStart() override { refresh(); }
    void onUpdate(float) override { refresh(); }
    void refresh();
    void fadeCovered();

    Node* row_ = nullptr;
    const Node* cover_ = nullptr;
};

} // namespace vialmix
