/*
 * Builds what a match lays over the board and hands the pieces to the controllers that run it.
 * `BattleCtr` gets the race bar's fills, names and avatars and the touch mask; `BattleViewCtr`
 * gets the three toasts and the resign dialog. The bar, the toasts and the mask start inactive.
 * The scene's `isWater` decides the height of the ready toast and whether a resignation is asked
 * about first.
 */
#include "challenges/battle/match/RaceHud.h"

#include "challenges/battle/ProfileLabels.h"
#include "challenges/battle/match/BattleToastAct.h"
#include "ui/game/GameEvents.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

/// Where the feature row is, which a battle hides.
constexpr Slot kRaceBar{{0, -296}, {1016, 236}, Anchor::Top};

// Carries one runner's pointers from `addLane` to `addRaceBar`; the nodes themselves belong to the
// bar.
struct Lane {
    Image* fill;
    ProfileLabels runner;
};

Lane addLane(Node& bar, float y, const char* fillPicture) {
    const theme::ProgressBar track = theme::progressBar(bar, "lane", {{0, y}, {790, 68}});
    track.root->get<Image>()->setColor(palette::kNight);
    Lane lane{&theme::setPlate(*track.fill, fillPicture), {}};
    // The runner's name is written on the track, in the progress bar's own text. Names are free
    // text, so markup is off and a name that looks like a tag appears as typed.
    lane.runner.name = &track.text->setFontSize(40).setWrap(false).setMarkup(false);
    lane.runner.name->setColor(kWhite).setOutline(palette::kNight, 4);
    lane.runner.addAvatar(bar, {-430, y}, 100);
    return lane;
}

void addRaceBar(BattleScene& scene) {
    Node& bar = theme::plate(scene.hud, "ui/toast", kRaceBar).node().setName("battleObj");
    // The lanes lie 56 + 48 = 104 apart, which leaves 4 units between the avatars of 100.
    const Lane player = addLane(bar, 56, "ui/progress_fill_green");
    const Lane opponent = addLane(bar, -48, "ui/progress_fill_red");
    theme::picture(bar, "battle/finish", {{448, 4}, {72, 180}});

    BattleCtr& battle = scene.battle;
    battle.battleObj = &bar.setActive(false);
    battle.cmpltImg = player.fill;
    battle.cmpltTxt = player.runner.name;
    battle.tx = player.runner.avatar;
    battle.cmpltImg_ai = opponent.fill;
    battle.cmpltTxt_ai = opponent.runner.name;
    battle.tx_ai = opponent.runner.avatar;
}

Node* addToast(Node& parent, const char* colour, const Phrase& words, float y) {
    constexpr float kBannerTravel = 800;
    constexpr float kWordsTravel = 400;
    // The root is made inactive before `BattleToastAct` is attached. Its `onEnable` uses all six
    // pointers, so it must not run until they are set below.
    Node& root = parent.add("battleToast").setPosition({0, y}).setActive(false);
    const auto marker = [&root](Vec2 position) {
        return &root.add("marker").setPosition(position);
    };
    auto& act = root.attach<BattleToastAct>();
    act.toast =
        &theme::picture(root, std::string("battle/sides/streak/") + colour, {{0, 0}, {1000, 220}});
    act.toast_ori = marker({-kBannerTravel, 0});
    act.toast_end = marker({kBannerTravel, 0});
    act.txt = &theme::lightLabel(root, words, {{0, 0}, {700, 150}}, theme::kHugeFont)
                   .setOutline(palette::kNight, 6);
    // The words cross against the banner: they go from 400 to -400 while it goes from -800 to 800.
    // Both pass the middle during the hold.
    act.txt_ori = marker({kWordsTravel, 8});
    act.txt_end = marker({-kWordsTravel, 8});
    return &root;
}

void addToasts(BattleScene& scene) {
    // The pipe game is ready as the race starts, so the toast keeps clear of the board; the ball
    // game is ready while the versus view shows, so it keeps clear of the profiles.
    const float readyHeight = scene.isWater ? 472 : 860;
    BattleViewCtr& holder = scene.holder;
    holder.readyToast = addToast(scene.messages, "blue", viewText("battle_ready"), readyHeight);
    // The scale applies to the markers too, as they are children of the toast: the banner shrinks
    // from 1000 to 680 units and its travel from 800 to 544 each way.
    holder.readyToast->setScale(0.68f);
    holder.winToast = addToast(scene.messages, "gold", viewText("battle_won"), 0);
    holder.loseToast = addToast(scene.messages, "red", viewText("battle_lost"), 0);
}

void addResignView(BattleScene& scene) {
    const DialogView dialog =
        addDialogView(scene, "renShuView", viewText("battle_resign"), {theme::kDialogWidth, 820});
    Node& panel = *dialog.panel;
    theme::medallion(panel, "icons/flag", {0, 150});
    theme::body(panel, viewText("battle_resign_warning"), {{0, -80}, {760, 160}});
    theme::textButton(panel, "RenShu", "icons/flag", viewText("battle_resign"),
                      {{-205, -270}, theme::kHalfButton}, theme::Tone::Red)
        .clicked.connect(&scene.battle, &BattleCtr::RenShu);
    theme::textButton(panel, "playOnBtn", "icons/play", viewText("battle_play_on"),
                      {{205, -270}, theme::kHalfButton}, theme::Tone::Green)
        .clicked.connect(dialog.tool, &AllViewTool::CloseBtn);
    scene.holder.renShuView = dialog.view;

    // In the pipe game the event resigns at once. In the ball game it opens the dialog, and
    // `RenShu` is then called by the dialog's red button.
    if (scene.isWater) {
        gameEvents().battleResigned.connect(&scene.battle, &BattleCtr::RenShu);
    } else {
        // The view pointer is copied into the closure, because `dialog` is gone when the event
        // fires.
        gameEvents().battleResigned.connect(dialog.view,
                                            [view = dialog.view] { AllViewTool::open(view); });
    }
}

} // namespace

void addRaceHud(BattleScene& scene) {
    addRaceBar(scene);
    addToasts(scene);
    addResignView(scene);
    scene.battle.mask = &theme::blocker(scene.blockers, "battleMask").setActive(false);
}

} // namespace vialmix
