/*
 * Gives each object a slot number and a generation, so that an id kept after its object is gone
 * reads as dead.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace vialmix {

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

/// Never destroyed, because handles in other statics may still be read at exit.
Slots& slots() {
    static Slots* const table = new Slots;
    return *table;
}

} // namespace

bool ObjectId::isAlive() const {
    // Zero is tested first, so a default id never indexes the table, which may still be empty.
    return generation != 0 && slots().generations[index] == generation;
}

Object::Object() {
    Slots& table = slots();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    id_ = {table.vacant.back(), table.generations[table.vacant.back()]};
    table.vacant.pop_back();
}

Object::~Object() {
    // The next tenant of slot 5 after generation 1 gets {5, 2}, and an old {5, 1} no longer
    // matches.
    ++slots().generations[id_.index];
    slots().vacant.push_back(id_.index);
}

} // namespace vialmix
