/*
 * Starts three kinds of self-ending effect, cuts each short after a quarter of a second and shows
 * it again, then checks that the second showing runs its full time, hides itself and leaves the
 * scale at 1.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "ui/motion/FPSActTool.h"
#include "ui/motion/FadingSelf.h"
#include "ui/motion/TopText.h"

namespace vialmix {
namespace {

using MotionTest = EngineFixture;

TEST_F(MotionTest, AnEffectThatIsCutShortPlaysInFullAtItsNextShowingAndThenHides) {
    const auto frames = [](Node& effect) {
        effect.attach<Image>();
        auto& tool = effect.attach<FPSActTool>();
        tool.sprites = {Sprite("ui/tick"), Sprite("ui/cross")};
        tool.loopTime = 3;
        tool.isNeedSetActiveFalse = true;
    };
    const auto fading = [](Node& effect) {
        effect.attach<Image>();
        effect.attach<FadingSelf>();
    };
    const auto ticker = [](Node& effect) {
        effect.attach<TopText>().txt = &effect.add("words").attach<Text>();
    };
    const std::pair<Template, double> effects[]{{frames, 0.6}, {fading, 1}, {ticker, 5}};

    for (const auto& [build, seconds] : effects) {
        SCOPED_TRACE(seconds);
        Node& effect = node.spawn("effect", build);
        run(0.25);
        effect.setActive(false).setActive(true);
        // For the effect of 0.6 seconds the checks fall 0.55 and 0.65 seconds after the restart.
        // If the first 0.25 seconds still counted, it would be hidden by the first check.
        run(seconds - 0.05);
        EXPECT_TRUE(effect.active());
        run(0.1);
        EXPECT_FALSE(effect.active());
        EXPECT_EQ(effect.scale().x, 1);
    }
}

} // namespace
} // namespace vialmix
