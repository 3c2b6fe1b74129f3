/*
 * Builds the versus view and the result view from the same parts. `addDuelView` makes the view,
 * its controller and the two halves; the callers then add markers, profiles, badges and what is
 * peculiar to each, and store the view in `scene.holder`. Profiles, badges and crowns are children
 * of a half and slide with it, while markers, headings and buttons belong to the view and stay
 * put. The controllers do the moving and switching later, through the pointers filled in here.
 */
#include "challenges/battle/match/DuelViews.h"

#include "challenges/battle/match/EndViewCtr.h"
#include "challenges/battle/match/VsViewCtr.h"
#include "challenges/battle/rank/TierBadges.h"
#include "economy/win/Celebrations.h"
#include "engine/widgets/Particles.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/motion/UIZhuanQuanTool.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

/// How far aside a half starts.
constexpr float kOffScreen = 1100;
/// The halves meet along a line that rises to the right, and to the left where the labels read from
/// right to left: the halves, the seam, the headings and the crowns are drawn as in a mirror there.
constexpr float kSeamAngle = 6.3f;
constexpr float kBadgeScale = 0.72f;
constexpr PopInShape kSlam{.maxScale = 1.3f, .minScale = 0.92f};

/// The halves come in from the side where the reading starts.
Node* addMarker(Node& view, float x, float y) {
    // A marker is an empty box of no size that just carries a position. It shares its parent with
    // the halves, so that position can be given to a half as it is.
    return &theme::box(view, "marker", {{x, y}, {0, 0}});
}

/// A half's origin is the middle of the seam. The picture is that of the upper half.
Node* addHalf(Node& view, const char* colour, bool isUpper) {
    constexpr Vec2 kSize{1084, 1400};
    constexpr float kSeamToCentre = 638;
    Node& half = view.add("half");
    // The centre lies 638 from the seam but half the height is 700, so the picture reaches 62
    // units past the origin. The slanted edge needs that: at 542 units from the middle, a slope of
    // 6.3 degrees has risen by about 60.
    const Slot slot{{0, isUpper ? kSeamToCentre : -kSeamToCentre}, kSize};
    theme::mirrorImage(half, "colour", slot)
        .setRotation(isUpper ? 0 : 180)
        .attach<Image>(Sprite(std::string("battle/sides/half/") + colour));
    return &half;
}

// The tool and the controller sit on the same node, which is why later code can fetch the
// `AllViewTool` from the controller's node and use it unchecked. `Controller` has to derive from
// `DuelViewCtr`, whose halves are set here.
template <class Controller>
Controller& addDuelView(BattleScene& scene, const char* name) {
    AllViewTool& tool = addView(scene.viewRoot, name);
    tool.isNeedOpenAct = false;
    theme::background(tool.node(), "battle/arena").raycastTarget = true;
    auto& duel = tool.node().attach<Controller>();
    duel.bg2 = addHalf(tool.node(), "red", false);
    duel.bg1 = addHalf(tool.node(), "blue", true);
    return duel;
}

/// The avatar at `face`, the name under it and the record at `record`.
ProfileLabels addProfile(Node& half, Vec2 face, Vec2 record) {
    ProfileLabels labels;
    labels.addAvatar(half, face, 280);
    // On the versus view the player's face is at 620, so the name is centred at 620 - 196 = 424
    // and ends at 384. The record, centred at 305, begins at 369, just below it.
    labels.addName(half, {face - Vec2(0, 196), {440, 80}}, 62);
    labels.addRecord(half, {record, {440, 128}});
    return labels;
}

// The dial and the digit are siblings, so each has to be switched on its own. The text starts
// empty and gets its digits from `VsViewCtr::Act`.
void addCountdown(VsViewCtr& versus) {
    Node& view = versus.node();
    versus.quan = &theme::picture(view, "battle/dial", {{0, 0}, {300, 300}}).node();
    versus.quan->attach<UIZhuanQuanTool>().perSecond = -0.5f;
    versus.time = &theme::lightLabel(view, {}, {{0, 4}, {200, 200}}, 150);
}

void addVersusMark(VsViewCtr& versus) {
    // The slant is a child of the mirrored node, so a mirrored layout flips the angle too. The
    // line lies inside the slant, and scaling its x makes it grow along the seam.
    Node& seam = theme::mirrorImage(versus.node(), "seam", {}).add("slant").setRotation(kSeamAngle);
    versus.vsLine = &theme::picture(seam, "battle/lightning", {{0, 0}, {1120, 120}}).node();
    versus.vss = &versus.node().add("vss");
    versus.vss->attach<GUITanChuActTool>().shape = kSlam;
    // The burst plays on enable. `vss` stays inactive during the countdown, so the sparks fly at
    // the reveal.
    versus.vss->add("sparks").attach<Particles>(ParticleStyle{
        .sprites = {Sprite("ui/sparkle")},
        .colors = {palette::kSunlight, palette::kGold, kWhite},
        .burst = 36,
        .size = {40, 90},
        .speed = {700, 1700},
        .drag = 2.5f,
        .playOnEnable = true,
    });
    theme::picture(*versus.vss, "battle/versus", {{0, 0}, {380, 380}});
}

// Just the streak goes into a mirrored node. The label hangs on the heading itself, as mirrored
// words could not be read.
Node* addHeading(Node& view, const char* colour, const Phrase& words) {
    Node& heading = view.add("heading").setPosition({0, 810});
    heading.attach<GUITanChuActTool>().shape = kSlam;
    const std::string streak = std::string("battle/sides/streak/") + colour;
    theme::picture(theme::mirrorImage(heading, "streak", {}), streak, {{0, 0}, {900, 198}});
    theme::lightLabel(heading, words, {{0, 8}, {620, 136}}, theme::kHugeFont)
        .setOutline(palette::kNight, 6);
    return &heading;
}

/// The crown leans out over the avatar's outer side.
Node* addCrown(Node& half, Vec2 face) {
    constexpr Vec2 kSize{180, 144};
    Node& crown = theme::mirrorImage(half, "crown", {face + Vec2(-84, 146), kSize});
    // The tilt is on the picture inside the mirrored node, so it flips along with the crown's
    // place.
    theme::picture(crown, "battle/crown", {{0, 0}, kSize}).node().setRotation(28);
    return &crown;
}

/// The winner's half pushes the seam into the loser's.
void addResultMarkers(EndViewCtr& result) {
    constexpr float kWinSeam = -110;
    constexpr float kLoseSeam = -40;
    Node& view = result.node();
    // Both halves have their origin on the seam, so one end marker per outcome serves the two of
    // them. The seam rests at -110 after a win and at -40 after a loss, 70 units higher.
    result.bg11_win = addMarker(view, -kOffScreen, kWinSeam);
    result.bg21_win = addMarker(view, kOffScreen, kWinSeam);
    result.bg12_win = result.bg22_win = addMarker(view, 0, kWinSeam);
    result.bg11_lose = addMarker(view, -kOffScreen, kLoseSeam);
    result.bg21_lose = addMarker(view, kOffScreen, kLoseSeam);
    result.bg12_lose = result.bg22_lose = addMarker(view, 0, kLoseSeam);
}

void addResultButtons(Node& view, BattleViewCtr& holder) {
    auto& tool = *view.get<AllViewTool>();
    // The action looks up `holder.endView` and `holder.pkView` when it runs. It can therefore be
    // set here, although `addResultView` stores `endView` after this call.
    tool.closeAction = {&holder, [&holder] {
                            holder.CloseView(holder.endView);
                            holder.OpenView(holder.pkView);
                        }};
    theme::textButton(view, "lobbyBtn", "icons/back", viewText("battle_lobby"),
                      {{-300, -790}, {380, 156}}, theme::Tone::Pale)
        .clicked.connect(&tool, &AllViewTool::CloseBtn);
    theme::textButton(view, "OpenVsView", "battle/stamina", viewText("battle_again"),
                      {{205, -790}, {570, 156}}, theme::Tone::Green)
        .clicked.connect(&holder, &BattleViewCtr::OpenVsView);
}

} // namespace

void addVersusView(BattleScene& scene) {
    auto& versus = addDuelView<VsViewCtr>(scene, "vsView");
    Node& view = versus.node();
    // `VsViewCtr::Act` hides this view by itself once the race has begun.
    view.get<AllViewTool>()->isUseBackClose = false;
    // At 1100 aside, a half 1084 wide has its near edge at 1100 - 542 = 558 from the middle.
    versus.bg11 = addMarker(view, -kOffScreen, 0);
    versus.bg21 = addMarker(view, kOffScreen, 0);
    versus.bg12 = versus.bg22 = addMarker(view, 0, 0);

    // The two profiles may be built in either order, since C++ leaves that open for arguments;
    // each adds to its own half alone.
    versus.setLabels(addProfile(*versus.bg1, {-280, 620}, {-280, 305}),
                     addProfile(*versus.bg2, {280, -370}, {280, -685}));
    versus.rankObjs = addTierBadges(*versus.bg1, {230, 560}, kBadgeScale, false);
    versus.rankObjs_ai = addTierBadges(*versus.bg2, {-230, -460}, kBadgeScale, true);
    addCountdown(versus);
    addVersusMark(versus);
    scene.holder.vsView = &view;
}

void addResultView(BattleScene& scene) {
    constexpr Vec2 kPlayerFace{-280, 490};
    constexpr Vec2 kOpponentFace{280, -250};
    auto& result = addDuelView<EndViewCtr>(scene, "endView");
    Node& view = result.node();
    // This fills the markers for each outcome. The plain `bg11` to `bg22` remain null until
    // `EndViewCtr::onEnable` picks a set.
    addResultMarkers(result);

    // The opponent's record stands beside the avatar here. Placed 315 below the face, as on the
    // versus view, it would be centred at -565 in the half, or -675 with the seam at -110, and
    // would reach down to -739, into the buttons that begin at -712.
    result.setLabels(addProfile(*result.bg1, kPlayerFace, {-280, 175}),
                     addProfile(*result.bg2, kOpponentFace, {-240, -310}));
    result.rankObjs = addTierBadges(*result.bg1, {230, 440}, kBadgeScale, false);
    result.win2 = addCrown(*result.bg1, kPlayerFace);
    result.lose2 = addCrown(*result.bg2, kOpponentFace);
    addResultButtons(view, scene.holder);
    result.lose1 = addHeading(view, "red", viewText("battle_defeat"));
    result.win1 = addHeading(view, "gold", viewText("battle_victory"));
    // The confetti is a child of the victory heading, so a defeat, which hides that heading, hides
    // it as well.
    addConfetti(theme::box(*result.win1, "stage", {{0, -700}, {900, 200}}));
    scene.holder.endView = &view;
}

} // namespace vialmix
