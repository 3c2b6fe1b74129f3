#include "challenges/tutorial/Tutorials.h"

#include "challenges/tutorial/FirstMoveStep.h"
#include "challenges/tutorial/Guide_1Ctr.h"
#include "core/state/Boosters.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "ui/hud/FeatureBar.h"
#include "ui/hud/StripTag.h"
#include "ui/motion/FadingSelf.h"
#include "ui/motion/FingerMoveTool.h"
#include "ui/motion/FollowObjTool.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

/// Over the HUD form, under every form that opens on top of it.
constexpr int kPanelOrder = 3;
constexpr Slot kCaption{{0, 330}, {940, 170}, Anchor::Bottom};

Node& addPanel(PlayScene& scene, const char* name) {
    Node& panel = theme::sheet(scene.hud, name).setActive(false);
    panel.attach<Canvas>(Layer::Forms, kPanelOrder);
    return panel;
}

void addCaption(Node& parent, const char* key, const Slot& slot = kCaption) {
    theme::toast(parent, "caption", viewText(key), slot).root->attach<GUITanChuActTool>();
}

/// A bobbing hand that points down at the position of the returned node.
Node& addPointer(Node& parent, Vec2 position = {0, 0}) {
    Node& pointer = parent.add("pointer").setPosition(position);
    theme::hand(pointer, "hand", {0, 0}).setRotation(180).attach<FingerMoveTool>();
    return pointer;
}

Node& addFirstMoveGuide(PlayScene& scene, bool isWater) {
    Node& panel = addPanel(scene, "guide_1");
    auto& walker = panel.attach<Guide_1Ctr>();
    const auto addStep = [&](FirstMoveStep::Goal goal, const char* caption) {
        Node& step = theme::sheet(panel, "step");
        addCaption(step, caption);
        step.attach<FirstMoveStep>(goal, walker, addPointer(step));
        walker.steps.push_back(&step);
    };
    addStep(FirstMoveStep::Goal::Lift, isWater ? "guide_lift_bottle" : "guide_lift_ball");
    addStep(FirstMoveStep::Goal::Move, isWater ? "guide_pour" : "guide_drop_ball");
    return panel;
}

Node& addMark(Node& panel, const char* picture) {
    Node& mark = theme::picture(panel, picture, {{0, 0}, {104, 104}}).node().setActive(false);
    mark.attach<FadingSelf>().isNeedFading = false;
    return mark;
}

Node& addSameColourGuide(PlayScene& scene, GuideCtr& guide) {
    Node& panel = addPanel(scene, "guide_2");
    addCaption(panel, "guide_same_colour");
    for (GuideCtr::Marks& marks : guide.marks) {
        marks = {&addMark(panel, "ui/tick"), &addMark(panel, "ui/cross")};
    }
    return panel;
}

/// A button of its own lies over the game's, so that this one container is free.
Node& addExtraContainerGuide(PlayScene& scene) {
    Node& panel = addPanel(scene, "guide_4");
    auto& walker = panel.attach<Guide_1Ctr>();
    walker.isGuide4 = true;
    // A replay has its own controls and its progress in the same places.
    Node& lesson = theme::sheet(panel, "lesson");
    scene.features.showWithBar(lesson);
    Node& step = theme::sheet(lesson, "step");
    walker.steps.push_back(&step);
    addCaption(step.setTag(kStripTag), "guide_extra_tube", hud::kStrip);

    Node& overTool = step.add("overTool");
    overTool.attach<FollowObjTool>().isGuide_4Btn = true;
    theme::glow(overTool, {{0, 0}, {460, 400}}, palette::kSunlight);
    const theme::ToolButton tool = theme::toolButton(
        overTool, "AddBottle_Guide4", boosterKind(BoostType::add).icon, {{0, 0}, hud::kToolSize});
    theme::setTone(*tool.button, theme::Tone::Green);
    tool.showStock(1);
    tool.button->clicked.connect(&walker, [&walker] {
        Game::current()->grantTutorialContainer();
        walker.Btn();
    });
    addPointer(overTool, {0, hud::kToolSize.y / 2});
    return panel;
}

} // namespace

void addTutorials(PlayScene& scene, GuideCtr& guide, GameKind kind) {
    guide.game = kind;
    // The pipe game's first two lessons are captions of its own HUD.
    if (kind != GameKind::Pipes) {
        guide.guide_1 = &addFirstMoveGuide(scene, kind == GameKind::Bottles);
        guide.guide_2 = &addSameColourGuide(scene, guide);
    }
    guide.guide_4 = &addExtraContainerGuide(scene);

    // The board's own buttons join later, at the ball scene's place and after these.
    const FeatureBar& bar = scene.features;
    guide.guideHideObjs = {&bar.slot(hud::Feature::Shop), &bar.slot(hud::Feature::Daily), nullptr,
                           &bar.slot(hud::Feature::Rank), &bar.slot(hud::Feature::Battle)};
}

} // namespace vialmix
