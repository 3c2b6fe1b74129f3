/*
 * Plays the lid's entry as one sequence on enable, and on disable stops it and resets the lid.
 * Steps added with `then` follow each other, while those added with `with` share the time of the
 * step before.
 */
#include "ballsort/effects/CtFullActCtr.h"

#include "engine/tween/Tweens.h"

namespace vialmix {

void CtFullActCtr::onEnable() {
    constexpr float kPopTime = 0.14f;
    constexpr float kFirstDropTime = 0.09f;
    constexpr float kFlinchTime = 0.03f;
    gz->setScale(0).setPosition(gzOri).setActive(true);
    // With the default times the act lasts 0.74 seconds: 0.14 to pop in, 0.09 and 0.18 to drop,
    // 0.07 to squash, twice 0.09 to bounce and twice 0.04 for the last squash.
    act_ = sequence()
               .then(scaleTo(gz, 1.1f, kPopTime).ease(Ease::Linear))
               .then(moveYTo(gz, gzEnd_ORI, kFirstDropTime).ease(Ease::OutCirc))
               .with(scaleTo(gz, 0.9f, kFlinchTime).ease(Ease::Linear))
               .with(scaleTo(gz, 1, kFlinchTime).ease(Ease::Linear).delay(kFlinchTime))
               .then(moveYTo(gz, gzEnd, 2 * time2).ease(Ease::InCirc))
               .then(scaleYTo(gz, scale1, time1).ease(Ease::Linear))
               .then(scaleYTo(gz, 1, time2).ease(Ease::Linear))
               .with(moveYTo(gz, gzEnd + heith, time2).ease(Ease::Linear))
               .then(moveYTo(gz, gzEnd, time2).ease(Ease::Linear))
               .then(scaleYTo(gz, scale2, time3).ease(Ease::Linear))
               .then(scaleYTo(gz, 1, time3).ease(Ease::Linear));
}

void CtFullActCtr::onDisable() {
    // A sequence left running would go on changing the pose that the next line resets.
    act_.kill();
    gz->setActive(false).setScale(1).setPosition(gzOri);
}

} // namespace vialmix
