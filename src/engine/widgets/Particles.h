#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace vialmix {

/// Lengths are canvas units in the node's space, times are seconds and angles degrees.
struct ParticleStyle {
    /// Each particle draws its own value from a range.
    struct Range {
        float low;
        float high;
    };

    /// Each particle takes one picture and one colour.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};
    /// Particles at once, and then `rate` more a second for `duration` (0: until stopped).
    int burst = 20;
    float rate = 0;
    float duration = 0;
    Range life{0.6f, 1};
    /// The width; the height follows from the picture.
    Range size{24, 40};
    Range speed{200, 500};
    /// Counter-clockwise from the right: 90 is up.
    Range direction{0, 360};
    Range spin{-180, 180};
    /// Units a second squared, downwards.
    float gravity = 0;
    /// The rate a second at which speed dies away.
    float drag = 0;
    /// The scale at the end of life.
    float endScale = 1;
    /// The last share of life, over which a particle fades out.
    float fade = 0.4f;
    /// Seconds of flight that a burst has had when it is first drawn, so that it opens at once
    /// rather than showing as a clump at its starting point.
    float headStart = 0;
    bool playOnEnable = false;
};

/// Tinted pictures that start anywhere in the node's rectangle, drawn as one mesh. They draw on a
/// stream of chance of their own, so that decoration never changes what the game draws.
class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style = {}) : style(std::move(style)) {}

    /// Read whenever a particle starts or moves.
    ParticleStyle style;

    /// Does nothing while the node is hidden. Particles in flight stay.
    void play();
    /// Starts no more; those in flight live out their time.
    void stop() { emitting_ = false; }
    void clear();
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float width;
        float angle;
        float spin;
        float life;
        float age = 0;
    };

    void onEnable() override;
    void onDisable() override;
    void buildMesh(Mesh& mesh) override;

    Routine run();
    void add(int count);
    void emitFor(float dt);
    void fly(float dt);
    void fly(Particle& particle, float dt) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emittingTime_ = 0;
    float owed_ = 0; ///< The fraction of a particle that the rate has earned.
};

} // namespace vialmix
