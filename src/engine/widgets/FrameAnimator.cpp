#include "engine/widgets/FrameAnimator.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace vialmix {

FrameAnimator& FrameAnimator::define(std::string name, Clip clip) {
    clips_.insert_or_assign(std::move(name), std::move(clip));
    return *this;
}

void FrameAnimator::play(const std::string& name) {
    stop();
    // The routine takes the name of the clip, which `clips_.at` has found defined.
    startRoutine(TimerName(name), run(name, clips_.at(name)));
}

Routine FrameAnimator::run(std::string name, Clip clip) {
    const Handle<Image> image = node().get<Image>();
    do {
        for (const Sprite& frame : clip.frames) {
            image->setSprite(frame);
            co_await seconds(clip.secondsPerFrame);
        }
    } while (clip.loops && !clip.frames.empty());
    finished.emit(name);
}

} // namespace vialmix
