/*
 * Builds the node tree of the boot scene and hands the parts that move or change to the Loading
 * behaviour on its root. Loading uses these pointers in onStart without checking them, so all of
 * them have to be set before it starts. The logos, the loading text and the dialog are built
 * inactive, and Loading switches them on when it needs them.
 */
#include "ui/boot/LoadingScreen.h"

#include "core/localisation/LanguageSprite.h"
#include "core/skins/SkinPictures.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/boot/Loading.h"
#include "ui/boot/LoadingViewTool.h"
#include "ui/motion/FPSActTool.h"
#include "ui/theme/Theme.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

namespace {

constexpr Slot kLogo{{0, 220}, {820, 740}};
constexpr Vec2 kSloganPlace{0, -230};
constexpr Slot kBar{{0, -480}, {760, 56}};
constexpr Slot kMarker{{0, 0}, {96, 96}};
/// As many as the bar has time for.
constexpr int kGlints = 3;

// Both logos share one slot, so only one of them may be active at a time. Loading::onStart picks
// it.
Node& addLogo(Node& parent, const char* picture) {
    return theme::picture(parent, picture, kLogo).node().setActive(false);
}

void addSlogan(Node& screen) {
    Node& slogan = screen.add("slogan").setPosition(kSloganPlace);
    slogan.attach<Image>();
    slogan.attach<LanguageImage>(Language::kSloganPicture);
}

void addGlint(Node& marker) {
    auto& frames =
        theme::picture(marker, skinPictures::glint(0), kMarker).node().attach<FPSActTool>();
    // The frames are played in the order in which they are added here.
    for (int frame = 0; frame < skinPictures::kMotionFrameCount; ++frame) {
        frames.sprites.emplace_back(skinPictures::glint(frame));
    }
    frames.loopTime = kGlints;
    frames.isNeedSetActiveFalse = true;
}

// Loading moves the marker by copying the local position of moveEnd, which works only because both
// are children of the bar's root. With a bar 760 wide the marker travels from x = -380 to x = 380.
void addBar(Node& screen, Loading& loading) {
    const theme::ProgressBar bar = theme::progressBar(screen, "slider", kBar);
    loading.slider = bar.fill;
    // The ball leads the fill, from where the reading starts.
    loading.move = &theme::box(*bar.root, "move", {{-kBar.size.x / 2, 0}, {0, 0}});
    loading.moveEnd = &theme::box(*bar.root, "moveEnd", {{kBar.size.x / 2, 0}, {0, 0}});
    // The ball is a child of the marker beside the glint, so the spin that Loading gives it does
    // not turn the glint or disturb the marker's travel.
    loading.ball = &theme::picture(*loading.move, "balls/0/3", kMarker).node();
    addGlint(*loading.move);
    loading.text = &theme::lightLabel(screen, viewText("loading"), {{0, -590}, {760, 80}}).node();
    loading.text->setActive(false);
}

Node& addNoInternetDialog(Node& screen, Loading& loading) {
    Node& view = theme::sheet(screen, "internetConnectionView").setTag(kScreenTag).setActive(false);
    view.attach<Canvas>(Layer::Views);
    const theme::Dialog dialog =
        theme::dialog(view, viewText("no_internet"), {theme::kDialogWidth, 860});
    // The tool has to sit on the view itself, because Loading looks it up on
    // internetConnectionView to close the dialog.
    auto& tool = view.attach<LoadingViewTool>();
    tool.bg = dialog.backdrop;
    tool.openActTran = dialog.panel;

    theme::medallion(*dialog.panel, "icons/no_internet", {0, 170});
    theme::body(*dialog.panel, viewText("connect_and_retry"), {{0, -80}, {760, 190}});
    theme::textButton(*dialog.panel, "RestartCheckInternetAvailable", "icons/restart",
                      viewText("retry"), {{0, -280}, theme::kWideButton}, theme::Tone::Green)
        .clicked.connect(&loading, &Loading::RestartCheckInternetAvailable);
    return view;
}

} // namespace

void addLoadingScreen(Node& scene) {
    Node& screen = theme::sheet(scene, "Loading");
    auto& loading = screen.attach<Loading>();
    theme::background(screen, "backgrounds/bg_0");
    loading.logo_water = &addLogo(screen, "logo/balls");
    loading.logo_ls = &addLogo(screen, "logo/pipes");
    addSlogan(screen);
    addBar(screen, loading);
    loading.internetConnectionView = &addNoInternetDialog(screen, loading);
}

} // namespace vialmix
