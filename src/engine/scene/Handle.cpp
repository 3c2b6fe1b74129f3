/*
 * Holds the throw behind `Handle::operator->` once, outside the template.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>

namespace vialmix {

void throwAbsentObject() {
    throw std::logic_error("an absent object was used through its handle");
}

} // namespace vialmix
