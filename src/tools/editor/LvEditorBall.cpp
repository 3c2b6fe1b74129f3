/*
 * One tappable place of a bottle, which holds a colour and shows its picture but leaves the
 * meaning of a tap to the painter.
 */
#include "tools/editor/LvEditorBall.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "tools/editor/BallPainter.h"
#include "tools/editor/LvEditorCtr.h"
#include "tools/editor/LvEditorSpriteCtr.h"

namespace vialmix {

void LvEditorBall::SetCount(int colour) {
    count = colour;
    LvEditorCtr::instance->isSaved = false;
    if (count > 0) {
        // Colours count from 1 and pictures from 0: colour 1 shows `ballSprites[0]`.
        img->setSprite(spriteCtr->ballSprites.at(count - 1));
    }
    img->setAlpha(count > 0 ? 1 : 0);
}

void LvEditorBall::Btn() {
    LvEditorCtr::instance->painter->pick(*this);
}

void LvEditorBall::onUpdate(float) {
    halo->setActive(LvEditorCtr::instance->painter->isPicked(*this));
}

} // namespace vialmix
