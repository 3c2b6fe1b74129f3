#pragma once

#include <cstdint>

namespace vialmix {

/// A slot and the generation of its tenant. The default id names nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool isAlive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Base of everything that a `Handle` can point at, and that can own a listener or a callback.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return id_; }

private:
    ObjectId id_;
};

} // namespace vialmix
