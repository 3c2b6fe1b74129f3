#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// Plays named runs of pictures on the image of its node. Hiding the node stops it.
class FrameAnimator : public Behaviour {
public:
    struct Clip {
        std::vector<Sprite> frames;
        float secondsPerFrame = 0.1f;
        bool loops = false;
    };

    /// With the name of a clip that ran to its end. The last picture stays.
    Signal<std::string> finished;

    FrameAnimator& define(std::string name, Clip clip);
    /// From its first picture, in place of what was playing. Throws for a name never defined.
    void play(const std::string& name);
    void stop() { stopAllRoutines(); }
    bool isPlaying(std::string_view name) const { return hasRoutine(TimerName(name)); }

private:
    Routine run(std::string name, Clip clip);

    std::map<std::string, Clip> clips_;
};

} // namespace vialmix
