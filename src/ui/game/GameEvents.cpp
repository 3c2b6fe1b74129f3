/*
 * Creates the one shared set of game signals on first use.
 */
#include "ui/game/GameEvents.h"

namespace vialmix {

GameEvents& gameEvents() {
    static GameEvents events;
    return events;
}

} // namespace vialmix
