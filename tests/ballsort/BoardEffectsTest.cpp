/*
 * Runs the small effects of the board on bare nodes with a stepped clock and checks where they end
 * and that they can be started again.
 */
#include "ballsort/effects/CtFullActCtr.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "ui/effects/ShowText.h"
#include "ui/motion/Shake.h"

namespace vialmix {
namespace {

using BoardEffects = EngineFixture;

TEST_F(BoardEffects, TheLidLandsWholeAndPlaysAgainWhenShownAgain) {
    // Attached while the node is inactive, so the fields are set before the first showing starts
    // the animation. It takes between 0.7 and 0.75 s.
    CtFullActCtr& act = node.setActive(false).attach<CtFullActCtr>();
    Node& lid = node.add("lid");
    act.gz = &lid;
    act.gzOri = {0, 130};
    act.gzEnd_ORI = 100;
    for (int showing = 0; showing < 2; ++showing) {
        node.setActive(true);
        EXPECT_EQ(lid.scale(), Vec2(0, 0));
        EXPECT_EQ(lid.position(), act.gzOri);
        run(0.7);
        EXPECT_LT(lid.scale().y, 1);
        run(0.05);
        EXPECT_EQ(lid.scale(), Vec2(1, 1));
        EXPECT_EQ(lid.position(), Vec2(0, 0));
        node.setActive(false);
    }
}

TEST_F(BoardEffects, AShakeEndsWhereItBeganHoweverOftenItIsStarted) {
    Shake& shake = node.setPosition({10, 20}).attach<Shake>();
    shake.ShakeAct();
    run(0.2);
    EXPECT_NE(node.position(), Vec2(10, 20));
    // Starts again while the node is off its place. Taking that spot as the new home would leave
    // the node shifted at the end.
    shake.ShakeAct();
    run(0.6);
    EXPECT_NEAR(node.position().x, 10, 0.001f);
    EXPECT_NEAR(node.position().y, 20, 0.001f);
}

TEST_F(BoardEffects, ShowTextRevealsWholeGlyphsInOrder) {
    Text& text = node.attach<Text>("0123456789");
    ShowText& reveal = node.attach<ShowText>();
    // A share of 0.35 covers 3.5 of ten glyphs and shows 3, as half a glyph does not count. Shares
    // outside 0 to 1 act like the nearest end.
    for (const auto& [share, glyphs] : {std::pair{0.35f, 3}, {-1.0f, 0}, {2.0f, 10}}) {
        reveal.SetP(share);
        for (int glyph = 0; glyph < 10; ++glyph) {
            EXPECT_EQ(text.mesh().quad(glyph)[0].color.a > 0, glyph < glyphs) << share;
        }
    }
}

} // namespace

} // namespace vialmix
