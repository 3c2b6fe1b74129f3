/*
 * Builds what a complete bottle wears and describes its burst of confetti. The decoration node
 * carries the lid's controller, and the lid itself is a child with the picture of the chosen skin.
 * The sparkles sit under a second child, whose canvas also runs the timer that hides them.
 */
#include "ballsort/effects/FullDecoration.h"

#include "ballsort/effects/CtFullActCtr.h"
#include "ballsort/effects/LsFullAct_New.h"
#include "core/skins/SkinItem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Pictures.h"

namespace vialmix {
namespace {

constexpr TimerName kHideCall{"hide"};

/// The point of a lid's picture that rests on the rim.
constexpr Vec2 kLidPivot{0.5f, 50.0f / 180};
constexpr float kLidStartHeight = 130;
constexpr float kLidFirstStop = 105;

constexpr int kSparkleCount = 4;
constexpr Slot kSparkle{{0, 0}, {52, 52}};
constexpr float kSparkleTime = 3;

void addLid(Node& decoration, float mouthY) {
    CtFullActCtr& act = decoration.attach<CtFullActCtr>();
    act.gz = &decoration.add("gz").setPivot(kLidPivot);
    act.gz->attach<Image>();
    act.gz->attach<SkinItem>(SkinType::gz);
    // CtFullActCtr::onEnable uses `gz` and these heights, so they must be set before it runs. For
    // a rim at 200 the lid appears at 330, drops quickly to 305 and lands at 200.
    act.gzOri = {0, mouthY + kLidStartHeight};
    act.gzEnd_ORI = mouthY + kLidFirstStop;
    act.gzEnd = mouthY;
}

void addSparkles(Node& decoration) {
    // The sparkles' own range reaches further down than up.
    Node& sparkles = decoration.add("sparkles").setPosition({0, 70});
    Canvas& overGlass = sparkles.attach<Canvas>(1);
    for (int count = 0; count < kSparkleCount; ++count) {
        Node& sparkle = theme::picture(sparkles, "ui/sparkle", kSparkle, palette::kSunlight).node();
        // The slot's position is just a start, since this behaviour moves the sparkle to a random
        // place in each cycle.
        sparkle.attach<LsFullAct_New>();
    }
    // The sheet of sparkles is hidden as a whole, because the sparkles' own cycles would go on far
    // longer than this.
    overGlass.invoke(kHideCall, kSparkleTime, [&sparkles] { sparkles.setActive(false); });
}

} // namespace

void buildFullDecoration(Node& decoration, float mouthY) {
    addLid(decoration, mouthY);
    addSparkles(decoration);
}

ParticleStyle completionBurst() {
    // The colours are those of the game's palette without its last two entries.
    return {.sprites = {Sprite("ui/confetti"), Sprite("ui/sparkle"), Sprite("ui/streamer")},
            .colors = {palette::kGameColors.begin(), palette::kGameColors.end() - 2},
            .burst = 30,
            .life = {0.7f, 1.15f},
            .size = {18, 34},
            .speed = {450, 1500},
            .direction = {35, 145},
            .spin = {-420, 420},
            .gravity = 1300,
            .drag = 2.8f};
}

} // namespace vialmix
