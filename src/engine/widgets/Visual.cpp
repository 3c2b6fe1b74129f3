/*
 * Passes redraw requests and inheritance changes on to the engine, but only while the behaviour is
 * running.
 */
#include "engine/widgets/Visual.h"

#include "engine/scene/Engine.h"

namespace vialmix {

void Visual::requestRedraw() const {
    if (isRunning()) {
        engine().requestRedraw();
    }
}

void Visual::inheritanceChanged() const {
    if (isRunning()) {
        engine().noteTreeChange();
    }
}

} // namespace vialmix
