/*
 * Builds the world rank list for a play scene: button, tap blocker, dialog, podium, rows and
 * continue button. addRankList attaches the RankViewCtr and hands the node and item pointers to
 * it; the controller later fills, moves and hides what was built here. Within a parent, later
 * children are drawn over earlier ones, so the order of the add calls decides what covers what.
 * Sparks therefore come before plates, and the player's row after the window with the rivals.
 */
#include "challenges/rank/RankView.h"

#include "challenges/battle/profile/PlayerNameTxt.h"
#include "challenges/rank/RankItem.h"
#include "challenges/rank/RankLights.h"
#include "challenges/rank/RankViewCtr.h"
#include "challenges/rank/Rivals.h"
#include "engine/widgets/RectClip.h"
#include "ui/hud/FeatureBar.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {
namespace {

constexpr Vec2 kPanelSize{920, 1410};
/// Leaves room for the continue button under the panel.
constexpr float kPanelLift = 50;
constexpr Slot kStage{{0, -350}, {840, 480}, Anchor::Top};
// Two rows on either side of the player's, 5 in all, which makes the list 5 * 141 + 36 = 741 high.
constexpr int kRowsInSight = 2 * RankViewCtr::kOwnRow + 1;
constexpr Slot kList{{0, -284}, {840, kRowsInSight* RankViewCtr::kRowPitch + 36}};
constexpr Vec2 kRowSize{800, 131};
constexpr Slot kRowName{{144, 4}, {452, 80}};
constexpr Slot kOwnName{{55, 4}, {274, 80}};
constexpr float kNameFont = 44;

/// The flag pictures are 4:3, with the cloth waving between 5% and 95% of their width.
constexpr float kFlagAspect = 0.75f;
constexpr float kClothStart = 0.05f;
constexpr Vec2 kRowFlag{124, 124 * kFlagAspect};

struct PodiumStep {
    float x;
    float height;
    float flagWidth;
};

// Ordered by place, so place 1 is at index 0 and stands in the middle, with 2 to its left and 3 to
// its right.
constexpr std::array<PodiumStep, RankViewCtr::kPodiumPlaces> kSteps{{
    {0, 210, 176},
    {-260, 170, 150},
    {260, 140, 150},
}};

/// Tells the list's controller when the view is shown.
class ViewWatcher : public Behaviour {
public:
    explicit ViewWatcher(RankViewCtr& list) : list_(list) {}

private:
    // Runs whenever the view becomes active, also when TryOpenRankView_PassGame switches it off
    // and on to force a refill.
    void onEnable() override { list_.onViewShown(); }

    RankViewCtr& list_;
};

Image& addFlag(Node& parent, const Slot& slot) {
    return theme::picture(parent, Rivals::flagPicture(0), slot);
}

/// A flag on a pole planted in the step whose top is at `stepTop`; returns the top of the flag.
float addPlantedFlag(Node& step, float stepTop, float width, RankItem& item) {
    constexpr float kClearance = 18;
    constexpr float kPoleWidth = 24;
    /// Of the pole's picture: its knob, and the round foot.
    constexpr Borders kPoleEnds{0, 8, 0, 24};
    constexpr float kPoleAbove = 6;
    const Vec2 size{width, width * kFlagAspect};
    const float flagTop = stepTop + kClearance + size.y;
    // Puts the pole's middle a third of its width left of the cloth's edge, so the cloth overlaps
    // it. At width 176 the cloth starts at -79.2 and the pole, centred on -87.2, reaches to -75.2.
    const float poleX = -width / 2 + width * kClothStart - kPoleWidth / 3;
    // The step is drawn over the pole's foot.
    const float poleFoot = stepTop - 12;
    const float poleHeight = flagTop + kPoleAbove - poleFoot;
    theme::picture(step, "rank/pole",
                   {{poleX, poleFoot + poleHeight / 2}, {kPoleWidth, poleHeight}})
        .setKeepAspect(false)
        .setSliced(kPoleEnds);
    item.ctyImg = &addFlag(step, {{0, flagTop - size.y / 2}, size});
    return flagTop;
}

Text& addName(Node& parent, const Phrase& name, const Slot& slot, float fontSize = kNameFont) {
    return theme::label(parent, name, slot, fontSize).setMarkup(false).setWrap(false);
}

/// Add it before the plate behind which its sparks are to wait.
Node& addSparks(Node& parent, Vec2 position, bool isFast) {
    // Hidden at first. RankLightActCtr switches it on, and RankLightActParent starts spawning when
    // enabled, so isFast and item are set before that.
    Node& source = parent.add("sparks").setPosition(position).setActive(false);
    auto& spawner = source.attach<RankLightActParent>();
    spawner.isFast = isFast;
    // Runs later, once for each spark, so isFast is captured by value.
    spawner.item = [isFast](Node& spark) {
        Image& picture = spark.attach<Image>(Sprite("rank/light")).setNativeSize();
        auto& flight = spark.attach<RankLightActItem>();
        flight.img = &picture;
        flight.isFast = isFast;
    };
    return source;
}

RankItem& addPodiumStep(Node& stage, int place, Node*& sparks) {
    constexpr float kFloor = 20;
    constexpr float kWidth = 256;
    const PodiumStep& look = kSteps[place - 1];
    // The step's own origin is its centre, so its top lies half its height above; adding kFloor to
    // that keeps the foot of every step at 20.
    const float top = look.height / 2;
    Node& step =
        theme::box(stage, "step", {{look.x, kFloor + top}, {kWidth, look.height}, Anchor::Bottom});
    auto& item = step.attach<RankItem>();

    const float flagTop = addPlantedFlag(step, top, look.flagWidth, item);
    if (place == 1) {
        theme::picture(step, "rank/crown", {{0, flagTop + 30}, {104, 78}});
    }
    // Starts 40 below the step's top, so a spark waits behind the plate added next.
    sparks = &addSparks(step, {0, top - 40}, true);
    theme::picture(step, "rank/step/" + std::to_string(place), {{0, 0}, step.size()});

    const float numberHeight = look.height - 80;
    item.rankTxt = &theme::label(step, {}, {{0, 12}, {120, numberHeight}}, numberHeight * 0.8f)
                        .setWeight(FontWeight::ExtraBold);
    const Slot nameSlot{{0, 30}, {228, 52}, Anchor::Bottom};
    item.nameTxt = &addName(step, {}, nameSlot, theme::kCaptionFont);
    // Shares the name's slot; showYouLabel shows one of the two and hides the other.
    item.rank123_youName = &addName(step, viewText("you"), nameSlot, theme::kCaptionFont).node();
    return item;
}

RankItem& fillRow(Node& row, const std::string& plate, const Slot& nameSlot) {
    theme::plate(row, plate, {{0, 0}, kRowSize});
    auto& item = row.attach<RankItem>();
    item.rankTxt = &theme::label(row, {}, {{-300, 4}, {150, 80}}, kNameFont)
                        .setWeight(FontWeight::ExtraBold)
                        .setWrap(false);
    item.ctyImg = &addFlag(row, {{-154, 5}, kRowFlag});
    item.nameTxt = &addName(row, {}, nameSlot).setAlign(HAlign::Left);
    return item;
}

void addRivalRows(Node& well, RankViewCtr& list) {
    Node& window = theme::sheet(well, "window", {0, 14});
    window.attach<RectClip>();
    list.allRankItems = &window.add("allRankItems");
    for (int i = 0; i < RankViewCtr::kRowCount; ++i) {
        // Row 2 sits at the centre, row 0 at -282 and row 28 at 3666, far above the window, where
        // RectClip hides it. Higher rows come into view as a climb scrolls the list down, and
        // InitRandomList puts them back to these positions.
        list.rankItems_orip[i] = Vec2(0, i - RankViewCtr::kOwnRow) * RankViewCtr::kRowPitch;
        Node& row = theme::box(*list.allRankItems, "row", {list.rankItems_orip[i], kRowSize});
        list.rankItems[i] = &fillRow(row, "ui/card_raised", kRowName);
        list.rankItems[i]->rankTxt->setColor(palette::kSoftInk);
    }
}

RankItem& addOwnRow(Node& well) {
    // A child of the well and not of allRankItems, so it stays in place while the rivals scroll,
    // and is drawn over them.
    Node& row = theme::box(well, "rankItem_self", {{0, 0}, kRowSize});
    auto& lights = row.attach<RankLightActCtr>();
    lights.slow = {&addSparks(row, {-260, 0}, false), &addSparks(row, {0, 0}, false),
                   &addSparks(row, {260, 0}, false)};

    RankItem& item = fillRow(row, "ui/button_gold", kOwnName);
    // fillOwnRow sets just the number and the level; the flag and the name of this row are left to
    // PlayerNameTxt, with isName telling the two apart.
    item.ctyImg->node().attach<PlayerNameTxt>().isName = false;
    item.nameTxt->node().attach<PlayerNameTxt>().isName = true;
    Node& badge = theme::plate(row, "ui/pill", {{290, 5}, {176, 64}}).node();
    item.lvTxt = &theme::lightLabel(badge, {}, {{0, 0}, {150, 56}}, theme::kCaptionFont);
    return item;
}

void addContinueButton(Node& panel, RankViewCtr& list) {
    Node& holder = theme::box(panel, "continue", {{0, -112}, theme::kWideButton, Anchor::Bottom});
    list.rankViewContinueBtn = &holder.setActive(false);
    holder.attach<GUITanChuActTool>();
    theme::textButton(holder, "rankViewContinueBtn", "icons/play", viewText("continue"),
                      {{0, 0}, theme::kWideButton}, theme::Tone::Green)
        .clicked.connect(&list, &RankViewCtr::ContinueToWinView);
}

} // namespace

void addRankList(PlayScene& scene) {
    auto& list = scene.services.attach<RankViewCtr>();
    theme::iconButton(scene.features.slot(hud::Feature::Rank), "OpenRankViewBtn", "icons/rank",
                      {{0, 0}, hud::kIconButtonSize})
        .clicked.connect(&list, &RankViewCtr::OpenRankViewBtn);
    list.mask = &theme::blocker(scene.blockers, "rankMask").setActive(false);

    const DialogView dialog =
        addDialogView(scene, "rankView", viewText("world_rank"), kPanelSize, "rankViewCloseBtn");
    Node& panel = dialog.panel->setPosition({0, kPanelLift});
    list.rankView = dialog.view;
    list.rankViewCloseBtn = &dialog.close->node();
    dialog.view->attach<ViewWatcher>(list);

    Node& stage = theme::picture(panel, "rank/stage", kStage).node();
    Node& well = theme::card(panel, "list", kList).node();
    addRivalRows(well, list);
    list.rankItem_self = &addOwnRow(well);
    auto& lights = *list.rankItem_self->node().get<RankLightActCtr>();
    for (int i = 0; i < RankViewCtr::kPodiumPlaces; ++i) {
        // The podium's sparks belong to the steps but are switched by the player's row:
        // addPodiumStep writes each source into fast[i], which RankLightActCtr reads as place i +
        // 1.
        list.rankItems_123[i] = &addPodiumStep(stage, i + 1, lights.fast[i]);
    }
    addContinueButton(panel, list);
}

} // namespace vialmix
