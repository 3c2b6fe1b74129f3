/*
 * Runs a behaviour's wake, enable and disable callbacks as its node and its own switch change, and
 * passes routines, timers and layout requests to the engine. catchUp compares the wanted state
 * with running_ and calls only what the change needs, so calling it again does no harm.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "platform/Log.h"

namespace vialmix {

void Behaviour::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && node_->shown()) {
        engine().noteTreeChange();
    }
    catchUp();
}

void Behaviour::catchUp() {
    if (node_->shown() && !woken_) {
        // Set before the callback, so that a nested catchUp does not wake it twice. Waking needs a
        // shown node, but not an enabled behaviour.
        woken_ = true;
        guarded([this] { onWake(); });
    }
    // Worked out after onWake, which may have hidden the node or changed enabled_.
    const bool shouldRun = node_->shown() && enabled_;
    if (shouldRun == running_) {
        return;
    }
    // Also set first: a setEnabled(false) inside onEnable then finds it running and calls
    // onDisable.
    running_ = shouldRun;
    if (running_) {
        engine().enlist(*this);
        guarded([this] { onEnable(); });
    } else {
        guarded([this] { onDisable(); });
    }
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    return startRoutine(TimerName(""), std::move(routine));
}

RoutineHandle Behaviour::startRoutine(TimerName name, Routine routine) {
    if (!node_->shown()) {
        logWarning("A routine cannot start on the hidden node " + node_->name());
        return {};
    }
    hadRoutines_ = true;
    return engine().scheduler().start(objectId(), std::string(name.text()), std::move(routine));
}

void Behaviour::stopRoutine(TimerName name) {
    engine().scheduler().stop(objectId(), name.text());
}

void Behaviour::stopRoutine(const RoutineHandle& routine) {
    // An empty handle casts to null and nothing happens.
    if (auto* running = dynamic_cast<RunningRoutine*>(routine.get())) {
        running->stop();
    }
}

void Behaviour::stopAllRoutines() {
    // Spares the scheduler a search when no routine was ever started here.
    if (hadRoutines_) {
        engine().scheduler().stop(objectId(), std::nullopt);
    }
}

bool Behaviour::hasRoutine(TimerName name) const {
    return engine().scheduler().isRunning(objectId(), name.text());
}

void Behaviour::schedule(TimerName name, float delay, Callback<> call) {
    engine().scheduler().schedule(std::string(name.text()), delay, std::move(call));
}

void Behaviour::cancelInvoke(TimerName name) {
    engine().scheduler().cancel(objectId(), name.text());
}

void Behaviour::cancelAllInvokes() {
    engine().scheduler().cancel(objectId(), std::nullopt);
}

bool Behaviour::isInvoking(TimerName name) const {
    return engine().scheduler().isScheduled(objectId(), name.text());
}

void Behaviour::requestLayout() {
    if (!wantsLayout_) {
        wantsLayout_ = true;
        engine().layouts_.emplace_back(this);
    }
}

bool Behaviour::keyDown(std::string_view key) const {
    return engine().keyDown(key, this);
}

void Behaviour::onUpdate(float) {
    // Reached when a class does not override onUpdate, or when its override calls this one; either
    // way updates_ is cleared.
    updates_ = false;
}

} // namespace vialmix
