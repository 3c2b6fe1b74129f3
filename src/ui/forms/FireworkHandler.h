#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Particles;

/// Endless firework bursts behind an end screen.
class FireworkHandler : public Behaviour {
public:
    /// Its node has a canvas of its own.
    Particles* Firework = nullptr;

    void PlayFireWorks(int sortOrder);
    /// A burst that has begun plays out.
    void StopFireWorks() { fireworkSq.kill(); }

private:
    void burst() const;

    Tween fireworkSq;
};

} // namespace vialmix
