/*
 * Draws a sample picture of a skin inside a given slot. Each kind is laid out on a stage of one
 * fixed size, and the stage as a whole is then scaled to the slot, so the helpers' coordinates
 * hold for any slot. addSkinPreview makes the two nested boxes and addSkin chooses the pictures by
 * kind.
 */
#include "economy/shop/SkinPreview.h"

#include <algorithm>

#include "core/skins/SkinPictures.h"
#include "engine/widgets/Image.h"
#include "ui/theme/Boxes.h"
#include "ui/theme/Pictures.h"

namespace vialmix {

namespace {

/// The previews are laid out at this size and then scaled.
constexpr Vec2 kStage{240, 300};

// Colours count from 0.
constexpr int kRed = 0;
constexpr int kYellow = 2;
constexpr int kLime = 3;
constexpr int kBlue = 6;

void addBalls(Node& stage, int skin) {
    constexpr Vec2 kBall{124, 124};
    theme::picture(stage, skinPictures::ball(skin, kBlue), {{-58, -48}, kBall});
    theme::picture(stage, skinPictures::ball(skin, kYellow), {{58, -48}, kBall});
    theme::picture(stage, skinPictures::ball(skin, kRed), {{0, 54}, kBall});
}

// Uses the bottle's own units and shrinks the box to the stage height: 300 / 540 is about 0.56, so
// the 180 wide bottle becomes 100 wide.
void addBottle(Node& stage, int skin) {
    constexpr Vec2 kBottle{180, 540};
    constexpr float kBallPitch = 108;
    Node& bottle = theme::box(stage, "bottle", {{0, 0}, kBottle}).setScale(kStage.y / kBottle.y);
    float y = -130;
    // The four balls sit at -130, -238, -346 and -454 from the top. They wear skin 0, as only the
    // glass is on show.
    for (const int colour : {kRed, kYellow, kLime, kBlue}) {
        theme::picture(bottle, skinPictures::ball(0, colour), {{0, y}, {115, 115}, Anchor::Top});
        y -= kBallPitch;
    }
    theme::picture(bottle, skinPictures::bottle(skin, "four"), {{0, 0}, kBottle});
}

void addSkin(Node& stage, SkinKind kind, int id, TubeFilling filling) {
    const Slot whole{{0, 0}, kStage};
    switch (kind) {
    case SkinKind::Ball:
        addBalls(stage, id);
        break;
    case SkinKind::Bottle:
        if (filling == TubeFilling::Balls) {
            addBottle(stage, id);
        } else {
            theme::picture(stage, "pipes/preview_" + std::to_string(id), whole);
        }
        break;
    case SkinKind::Background:
        theme::picture(stage, "backgrounds/bg_cover_" + std::to_string(id), whole);
        break;
    case SkinKind::Overlay:
        theme::picture(stage, skinPictures::overlay(id), {{0, 14}, {230, 230}});
        break;
    }
}

} // namespace

Node& addSkinPreview(Node& parent, SkinKind kind, int id, const Slot& slot, TubeFilling filling) {
    Node& preview = theme::box(parent, "preview", slot);
    // The smaller ratio keeps the whole stage inside the slot: 96 by 96 gives 0.4 and 0.32, so the
    // picture measures 76.8 by 96. Scaling the inner box leaves the returned one at 1.
    const Vec2 fit = slot.size / kStage;
    addSkin(theme::box(preview, "stage", {{0, 0}, kStage}).setScale(std::min(fit.x, fit.y)), kind,
            id, filling);
    return preview;
}

} // namespace vialmix
