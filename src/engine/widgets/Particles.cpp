/*
 * Simulates small moving pictures and turns each into a quad when the mesh is rebuilt. A call to
 * play() adds the burst and starts one routine, which each frame moves the particles, drops the
 * expired ones and then emits new ones, until nothing is emitting or in flight. Code that changes
 * the particles calls markDirty() afterwards, so that the mesh follows.
 */
#include "engine/widgets/Particles.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"
#include "platform/PerLaunch.h"
#include "platform/Random.h"

namespace vialmix {

namespace {

constexpr TimerName kRoutine{"particles"};

struct DecorationChance : Random {
    DecorationChance() : Random(1) {}
};

PerLaunch<DecorationChance> decoration;

float draw(ParticleStyle::Range range) {
    return decoration->real(range.low, range.high);
}

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void Particles::play() {
    if (!isRunning()) {
        return;
    }
    emitting_ = style.rate > 0;
    emittingTime_ = 0;
    // The head start applies only from this index on; particles still in flight from an earlier
    // call keep their place and age.
    const std::size_t first = particles_.size();
    add(style.burst);
    // In steps of a frame, as they would have flown.
    constexpr float kStep = 1.0f / 60;
    // The half step rounds to the nearest frame in spite of float error: a headStart of 0.1 gives
    // 6 steps, and 0 gives none.
    for (float flown = 0; flown + kStep / 2 < style.headStart; flown += kStep) {
        for (std::size_t i = first; i < particles_.size(); ++i) {
            fly(particles_[i], kStep);
        }
    }
    markDirty();
    // A second routine would move every particle twice a frame, so a repeated call only adds to
    // the one that runs.
    if (!hasRoutine(kRoutine)) {
        startRoutine(kRoutine, run());
    }
}

void Particles::clear() {
    stop();
    particles_.clear();
    markDirty();
}

void Particles::onEnable() {
    if (style.playOnEnable) {
        play();
    }
}

void Particles::onDisable() {
    clear();
}

Routine Particles::run() {
    while (isPlaying()) {
        co_await nextFrame();
        if (const auto dt = static_cast<float>(engine().time().gameDelta); dt > 0) {
            // Moving comes before emitting, so that new particles are first drawn where they
            // start, at age 0.
            fly(dt);
            emitFor(dt);
            markDirty();
        }
    }
}

void Particles::add(int count) {
    const Rect area = node().rect();
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = heading(draw(style.direction));
        particles_.push_back({
            .sprite = style.sprites.empty() ? Sprite() : decoration->pick(style.sprites),
            .color = style.colors.empty() ? kWhite : decoration->pick(style.colors),
            .position = {draw({area.min.x, area.max.x}), draw({area.min.y, area.max.y})},
            .velocity = direction * draw(style.speed),
            .width = draw(style.size),
            .angle = style.spin.low == style.spin.high ? 0 : draw({0, 360}),
            .spin = draw(style.spin),
            .life = draw(style.life),
        });
    }
}

void Particles::emitFor(float dt) {
    if (!emitting_) {
        return;
    }
    // The whole part starts now and the fraction is carried over: from 0, a rate of 90 at 60
    // frames a second owes 1.5, so 1 starts in this frame and 2 in the next.
    owed_ += style.rate * dt;
    const float due = std::floor(owed_);
    owed_ -= due;
    add(static_cast<int>(due));
    emittingTime_ += dt;
    emitting_ = style.duration <= 0 || emittingTime_ < style.duration;
}

void Particles::fly(Particle& particle, float dt) const {
    // Exponential decay takes the same share of speed over a second whatever the frame rate; a
    // drag of 0 keeps all of it.
    const float kept = std::exp(-style.drag * dt);
    particle.velocity = particle.velocity * kept - Vec2(0, style.gravity * dt);
    particle.position += particle.velocity * dt;
    particle.angle += particle.spin * dt;
    particle.age += dt;
}

void Particles::fly(float dt) {
    for (Particle& particle : particles_) {
        fly(particle, dt);
    }
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
}

void Particles::buildMesh(Mesh& mesh) {
    for (const Particle& particle : particles_) {
        // Runs from 0 to 1 over a life. A life of 0 counts as spent, which also avoids the
        // division.
        const float spent = particle.life > 0 ? particle.age / particle.life : 1;
        // With a fade of 0.4, alpha stays full until 0.6 of the life is spent; at 0.8 it is 0.2 /
        // 0.4 = 0.5.
        const float alpha = style.fade > 0 ? std::min((1 - spent) / style.fade, 1.0f) : 1;
        const Vec2 picture = particle.sprite.size();
        // Height in proportion to a width of 1; a picture without width is drawn square.
        const Vec2 shape{1, picture.x > 0 ? picture.y / picture.x : 1};
        const Vec2 half = shape * (particle.width / 2 * std::lerp(1.0f, style.endScale, spent));
        const Vec2 across = heading(particle.angle);
        const Transform place{across, {-across.y, across.x}, particle.position};

        Quad quad = makeQuad({-half, half}, particle.color.withAlpha(particle.color.a * alpha));
        for (Vertex& vertex : quad) {
            vertex.position = place.apply(vertex.position);
        }
        mesh.add(quad, {particle.sprite});
    }
}

} // namespace vialmix
