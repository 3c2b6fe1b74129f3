#pragma once

#include "engine/scene/Engine.h"
#include "platform/InputEvent.h"
#include "support/Player.h"

namespace vialmix {

/// A player in front of an empty scene, which the test fills. It can own the test's listeners.
class Stage : public Player, public Object {
public:
    Stage() : Player({}, Driver::kUsualSize, [](Engine&) {}) {}

    Node& add(std::string name, Vec2 position, Vec2 size) {
        return engine().scene().add(std::move(name)).setPosition(position).setSize(size);
    }

    /// The window pixel of a world point.
    static Vec2 pixel(Vec2 world) { return (kCanvasSize / 2.0f + world * Vec2(1, -1)) / 2.0f; }

    void touch(Vec2 world) { driver().touch(pixel(world)); }
    void press(Vec2 world) { send(InputEvent::Type::PointerDown, world); }
    void slide(Vec2 world) { send(InputEvent::Type::PointerMove, world); }
    void release(Vec2 world) { send(InputEvent::Type::PointerUp, world); }
    void turnWheel(Vec2 world, float notches) { send(InputEvent::Type::Wheel, world, notches); }

private:
    void send(InputEvent::Type type, Vec2 world, float wheel = 0) {
        driver().send({type, pixel(world).x, pixel(world).y, wheel});
    }
};

} // namespace vialmix
