/*
 * Builds what the player uses to move between the two game scenes: a cover for the fade, a mode
 * button with a caption that slides out of it, and, in the ball scene, a dialog that offers the
 * water mode. The controllers for the cover and the button are attached to the scene's services
 * and given plain pointers to the widgets. `scene.isWater` decides the icon, the wording and the
 * click handler.
 */
#include "ui/switching/SceneSwitch.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectClip.h"
#include "engine/widgets/Text.h"
#include "ui/hud/FeatureBar.h"
#include "ui/switching/LoadNewSceneActTool.h"
#include "ui/switching/UnlockWaterViewCtr.h"
#include "ui/switching/WaterBtnCtr.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr Vec2 kDrawerSize{640, 132};
constexpr Slot kLogo{{0, 120}, {820, 740}};
constexpr Slot kTeaserPicture{{0, 130}, {440, 400}};
constexpr int kAboveOtherButtons = 20;
constexpr int kAboveOtherMessages = 50;

void addCover(PlayScene& scene) {
    // Starts hidden; the tool shows it when there is a switch to play.
    Node& cover = theme::blocker(scene.messages, "sceneCover").setActive(false);
    cover.attach<Canvas>(kAboveOtherMessages);
    theme::background(cover, "backgrounds/bg_0");

    auto& tool = scene.services.attach<LoadNewSceneActTool>();
    // `onEnable` works with the cover straight away, so these fields must be filled in before the
    // tool is enabled.
    tool.isEmojiScene = !scene.isWater;
    tool.bg = &cover.attach<CanvasGroup>();
    tool.logo_emoji = &theme::picture(cover, "logo/balls", kLogo).node();
    tool.logo_water = &theme::picture(cover, "logo/pipes", kLogo).node();
}

Slot drawerWindow(float width) {
    // Moving the middle to half the width keeps the left edge at 0 for any width: 640 spans 0 to
    // 640, and 400 spans 0 to 400.
    return {{width / 2, 0}, {width, kDrawerSize.y}};
}

/// Each time the caption comes out, it ends before the first button of the row that it would only
/// partly cover, so that no button is left faded with a gap in its place.
class DrawerFit : public Behaviour {
public:
    // Only references are kept, so the bar and the button must outlive this component.
    DrawerFit(const FeatureBar& bar, Button& drawer) : bar_(bar), drawer_(drawer) {}

private:
    void onEnable() override {
        // Measured on each enabling, with the full drawer width of 640 as the length asked for.
        const float width = bar_.reachFrom(hud::Feature::Mode, kDrawerSize.x);
        // The parent is the clipping window. It gets the same width as the button, or it would cut
        // the caption off or reach past it.
        theme::place(*drawer_.node().parent(), drawerWindow(width));
        theme::setTextButtonWidth(drawer_, width);
    }

    const FeatureBar& bar_;
    Button& drawer_;
};

/// The caption that slides out from under the button, to the right.
Button& addDrawer(const FeatureBar& bar, Node& slot, bool isWater) {
    Node& window = theme::box(slot, "drawerWindow", drawerWindow(kDrawerSize.x));
    // Hides whatever part of the caption lies outside the window, which makes it seem to come out
    // of the button.
    window.attach<RectClip>();
    Button& drawer = theme::textButton(
        window, "waterBtnTran", isWater ? "icons/ball" : "icons/drop",
        viewText(isWater ? "switch_to_balls" : "switch_to_water"), {{0, 0}, kDrawerSize});
    drawer.node().attach<DrawerFit>(bar, drawer);
    // Kept inactive until it is wanted; switching it on is what makes `DrawerFit` measure again.
    drawer.node().setActive(false);
    return drawer;
}

void addModeButton(PlayScene& scene) {
    Node& slot = scene.features.slot(hud::Feature::Mode);
    slot.attach<Canvas>(kAboveOtherButtons);
    // Added before the button, since it has to lie under it.
    Button& drawer = addDrawer(scene.features, slot, scene.isWater);
    Button& button = theme::iconButton(slot, "waterBtn", "icons/swap", {{0, 0}, slot.size()});

    auto& mode = scene.services.attach<WaterBtnCtr>();
    mode.waterBtn = &slot;
    // One full drawer width to the left. In a window of 640, which spans -320 to 320 about its
    // middle, the caption then covers -960 to -320 and is wholly clipped.
    mode.waterBtnTran_ori = {-kDrawerSize.x, 0};
    mode.waterBtnTran = &drawer.node().setPosition(mode.waterBtnTran_ori);
    scene.features.fadeUnder(drawer.node());
    mode.waterFly = &theme::picture(scene.messages, "logo/pipes", kTeaserPicture).node();
    mode.waterFly->setActive(false);
    mode.waterFly_p = &button.node();
    // Icon and caption share a handler, so a tap on either does the same.
    for (Button* part : {&button, &drawer}) {
        part->clicked.connect(&mode,
                              scene.isWater ? &WaterBtnCtr::Click_Water : &WaterBtnCtr::Click_Main);
    }
}

void addWaterTeaser(PlayScene& scene) {
    GameSenceViewCtr& views = scene.views;
    const DialogView teaser =
        addDialogView(scene, "vialmixView", viewText("new_mode"), {theme::kDialogWidth, 1000});
    teaser.view->attach<UnlockWaterViewCtr>().icon =
        &theme::picture(*teaser.panel, "logo/pipes", kTeaserPicture).node();
    theme::body(*teaser.panel, viewText("water_mode_offer"), {{0, -160}, {760, 150}});
    teaser.close->clicked.connect(&views, &GameSenceViewCtr::CtWaterBtnEventClose);

    Button& play = theme::textButton(*teaser.panel, "LoadWaterGame", "icons/play", viewText("play"),
                                     {{0, -350}, theme::kWideButton}, theme::Tone::Green);
    // One tap on play runs both handlers, so a change to either affects the same button.
    play.clicked.connect(&views, &GameSenceViewCtr::CtWaterBtnEventPlay);
    play.clicked.connect(&views, &GameSenceViewCtr::LoadWaterGame);
    // The views object needs this pointer to reach the dialog built here.
    views.vialmixView = teaser.view;
}

} // namespace

void addSceneSwitch(PlayScene& scene) {
    addCover(scene);
    addModeButton(scene);
    // In the water scene `views.vialmixView` is left as it was, so code that runs there can't
    // count on this dialog.
    if (!scene.isWater) {
        addWaterTeaser(scene);
    }
}

} // namespace vialmix
