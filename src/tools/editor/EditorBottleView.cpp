/*
 * Builds the nodes of one editor bottle: its places from the top down, the glass picture and two
 * hidden inputs. The finished parts are handed as pointers to `LveditorBottle` and `LvEditorBall`.
 * A tap on a place goes to `LvEditorBall::Btn`, and a change in an input marks the level as
 * unsaved.
 */
#include "tools/editor/EditorBottleView.h"

#include "core/skins/SkinPictures.h"
#include "engine/widgets/InputField.h"
#include "tools/editor/LvEditorBall.h"
#include "tools/editor/LvEditorCtr.h"
#include "tools/editor/LveditorBottle.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

// The measures of the bottle pictures.
constexpr float kGlassWidth = 180;
constexpr float kBallPitch = 108;
// Measured from the bottle's top edge to the centre of the first place. The third place, `fromTop`
// 2, lies at -130 - 2 * 108 = -346.
constexpr float kTopBallY = -130;
constexpr Vec2 kBallSize{115, 115};

// Both inputs use this slot, so showing them together would lay one over the other.
constexpr Slot kBottleInput{{0, -14}, {164, 104}, Anchor::Top};

const char* glassName(int capacity) {
    return capacity == 3 ? "three" : capacity == 4 ? "four" : "five";
}

LvEditorBall& addPlace(Node& bottle, int fromTop, const LvEditorSpriteCtr& sprites) {
    const Vec2 centre{0, kTopBallY - kBallPitch * static_cast<float>(fromTop)};
    Node& node = theme::box(bottle, "Ball", {centre, {kGlassWidth, kBallPitch}, Anchor::Top});
    auto& ball = node.attach<LvEditorBall>();
    ball.spriteCtr = &sprites;
    // Four units taller than the pitch, so that the halos of two picked neighbours meet without a
    // gap.
    const Slot band{{0, 0}, {kGlassWidth - 8, kBallPitch + 4}};
    ball.halo = &theme::plate(node, "ui/rounded", band, palette::kGold.withAlpha(0.85f)).node();
    ball.halo->setActive(false);
    theme::picture(node, "ui/circle", {{0, 0}, kBallSize * 0.62f}, kWhite.withAlpha(0.12f));
    // Fully transparent at first, which makes a new place look empty.
    ball.img = &node.add("img").setSize(kBallSize).attach<Image>().setAlpha(0);
    node.attach<Button>().clicked.connect(&ball, &LvEditorBall::Btn);
    return ball;
}

InputField& addInput(Node& bottle, std::string name, int valueWhenEmpty) {
    InputField& input =
        theme::inputField(bottle, std::move(name), plainText(valueWhenEmpty), kBottleInput);
    input.changed.connect(&input,
                          [](const std::string&) { LvEditorCtr::instance->isSaved = false; });
    input.node().setActive(false);
    return input;
}

} // namespace

Vec2 editorBottleSize(int capacity) {
    // One pitch more than there are places leaves room for the neck: capacity 4 gives 5 * 108 =
    // 540.
    return {kGlassWidth, kBallPitch * static_cast<float>(capacity + 1)};
}

void buildEditorBottle(Node& node, int capacity, const LvEditorSpriteCtr& sprites) {
    auto& bottle = node.attach<LveditorBottle>();
    for (int fromTop = 0; fromTop < capacity; ++fromTop) {
        // `balls` runs from the top down, while the cells of a level run from the bottom up.
        bottle.balls.push_back(&addPlace(node, fromTop, sprites));
    }
    theme::picture(node, skinPictures::bottle(0, glassName(capacity)), {{0, 0}, node.size()});
    bottle.flip = &addInput(node, "flip", LveditorBottle::kNoFlips);
    bottle.one = &addInput(node, "one", LveditorBottle::kAnyColour);
}

} // namespace vialmix
