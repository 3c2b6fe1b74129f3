/*
 * Runs the falling stream from the first drop to the end of a pour; `stream`, `head` and `splash`
 * must be set first, as they are used without a check.
 */
#include "ui/water/WaterLine.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {
namespace {

constexpr float kFallSeconds = 0.08f;
constexpr float kSprayPaleness = 0.4f;

} // namespace

void WaterLine::show(Color color, float maskHeight) {
    // A repeated call keeps the first colour and height until `hide`, and the fall does not
    // restart.
    if (node().active()) {
        return;
    }
    node().setSize({kWidth, maskHeight + kFall}).setActive(true);
    head->setColor(color);
    stream->setColor(color).setFillAmount(0);
    fillTo(stream, 1, kFallSeconds).ease(Ease::Linear);
    splash->style.colors = {color, mix(color, kWhite, kSprayPaleness)};
    splash->play();
}

void WaterLine::hide() {
    // The fill may still be running when a pour is cut short.
    killTweens(*stream);
    splash->stop();
    node().setActive(false);
}

} // namespace vialmix
