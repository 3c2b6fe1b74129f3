/*
 * Owns the scene tree and drives every frame through one fixed order: input, starts, updates,
 * delayed calls, routines, tweens, layouts, end-of-frame routines, then destruction and the scene
 * switch. Work asked for along the way waits in lists of handles, so an object that dies before
 * its turn reads as absent and is skipped. Nodes and behaviours reach these lists through
 * `engine()`, which is valid only from the constructor to the end of the destructor. Within a
 * frame, nodes are freed through `destroyNow`, after those steps, so plain references to them
 * survive until then.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scheduler.h"
#include "engine/tween/TweenRunner.h"

namespace vialmix {

namespace {

/// Nested layouts settle in a few passes; two that fight must not hang the frame.
constexpr int kMaxLayoutPasses = 8;

Engine* current = nullptr;

} // namespace

Engine& engine() {
    return *current;
}

Engine::Engine()
    : scheduler_(std::make_unique<Scheduler>(time_)),
      tweens_(std::make_unique<TweenRunner>()),
      root_(new Node("root", nullptr)) {
    if (current) {
        throw std::logic_error("only one engine can run at a time");
    }
    // Set before the tree is touched, because `setSize` on the shown root already calls
    // `engine()`.
    current = this;
    root_->setSize(kCanvasSize);
    lasting_ = &root_->add("lasting").stretch();
    scene_ = &root_->add("none").stretch();
}

Engine::~Engine() {
    // Both trees go while `current` is still set, since hiding and detaching nodes call
    // `engine()`.
    destroyNow(*scene_);
    destroyNow(*lasting_);
    scheduler_->dropEnded();
    current = nullptr;
}

void Engine::frame(double seconds, const std::function<void()>& deliverInput) {
    advanceTime(seconds);
    if (deliverInput) {
        guarded(deliverInput);
    }
    runStarts();
    runUpdates();
    scheduler_->runDelayedCalls();
    scheduler_->resumeRoutines();
    tweens_->advance(time_);
    runLayouts();
    scheduler_->resumeAtEndOfFrame();
    destroyDoomed();
    switchScene();
    keys_.clear();

    // What appeared late in the frame is never drawn before it has started and been laid out.
    runStarts();
    runLayouts();
    scheduler_->dropEnded();
    tweens_->dropEnded();
}

void Engine::advanceTime(double seconds) {
    ++time_.frame;
    time_.realDelta = seconds;
    // At a time scale of 0.5, a frame of 0.02 s adds 0.01 s of game time; under a cover it adds
    // none.
    time_.gameDelta = cover_ ? 0 : seconds * timeScale_;
    time_.real += time_.realDelta;
    time_.game += time_.gameDelta;
}

void Engine::enlist(Behaviour& behaviour) {
    if (!behaviour.started_) {
        starting_.emplace_back(behaviour);
    }
    // `listed_` keeps a behaviour that is disabled and enabled again within a frame from being
    // updated twice.
    if (behaviour.updates_ && !std::exchange(behaviour.listed_, true)) {
        updating_.emplace_back(behaviour);
    }
}

void Engine::runStarts() {
    // Goes by index because `onStart` may enlist more behaviours, which then start in this same
    // pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Behaviour* behaviour = starting_[i].get();
        if (behaviour && behaviour->running_ && !std::exchange(behaviour->started_, true)) {
            guarded([behaviour] { behaviour->onStart(); });
        }
    }
    starting_.clear();
}

void Engine::runUpdates() {
    const auto dt = static_cast<float>(time_.gameDelta);
    // The count is fixed up front, so a behaviour enlisted by an update waits for the next frame.
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Behaviour* behaviour = updating_[i].get();
        if (behaviour && behaviour->running_ && behaviour->started_) {
            guarded([behaviour, dt] { behaviour->onUpdate(dt); });
        }
    }
    std::erase_if(updating_, [](const Handle<Behaviour>& behaviour) {
        if (!behaviour) {
            return true;
        }
        behaviour->listed_ = behaviour->running_ && behaviour->updates_;
        return !behaviour->listed_;
    });
}

void Engine::runLayouts() {
    for (int pass = 0; pass < kMaxLayoutPasses && !layouts_.empty(); ++pass) {
        // Taking the list first leaves entries added during a pass to the next one; what remains
        // after the last pass waits for the next call.
        for (const Handle<Behaviour>& behaviour : std::exchange(layouts_, {})) {
            if (behaviour) {
                behaviour->wantsLayout_ = false;
                guarded([&behaviour] { behaviour->onLayout(); });
            }
        }
    }
}

void Engine::destroyDoomed() {
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (Node* node = doomed_[i].get()) {
            destroyNow(*node);
        }
    }
    doomed_.clear();
}

void Engine::destroyNow(Node& node) {
    // Hiding comes first so that the subtree is disabled before `onDestroy`; the result of
    // `detach` is dropped below, which frees the nodes.
    node.setActive(false);
    node.visit([](Node& dying) {
        for (std::size_t i = 0; i < dying.behaviours_.size(); ++i) {
            if (Behaviour& behaviour = *dying.behaviours_[i]; behaviour.woken_) {
                guarded([&behaviour] { behaviour.onDestroy(); });
            }
        }
    });
    node.detach();
    noteTreeChange();
}

void Engine::defineScene(int number, std::string name, Template build) {
    scenes_[number] = {std::move(name), std::move(build)};
}

void Engine::loadScene(int number) {
    if (!scenes_.contains(number)) {
        throw std::out_of_range("there is no scene " + std::to_string(number));
    }
    nextScene_ = number;
    activationHeld_ = false;
}

void Engine::loadSceneHeld(int number) {
    loadScene(number);
    activationHeld_ = true;
}

void Engine::switchScene() {
    if (!nextScene_ || activationHeld_) {
        return;
    }
    // Cleared before the build, so that the new scene may itself ask for another.
    const int number = *std::exchange(nextScene_, std::nullopt);
    destroyNow(*scene_);
    sceneNumber_ = number;
    timeScale_ = 1;

    const Scene& next = scenes_.at(number);
    scene_ = &root_->add(next.name).stretch().setActive(false);
    // A build that throws is reported, and what it had added is still activated.
    guarded([&] { next.build(*scene_); });
    scene_->setActive(true);
}

bool Engine::keyDown(std::string_view key, const Behaviour* reader) const {
    // Without a reader, no key reads as down while a cover lives.
    return (!cover_ || cover_ == reader) && std::ranges::find(keys_, key) != keys_.end();
}

void Engine::prepareToShow(const Node& node) {
    // Without a renderer to take them, as under the driver, asking again must not pile up.
    std::erase_if(toPrepare_, [](const Handle<const Node>& asked) { return !asked; });
    if (std::ranges::find(toPrepare_, &node) == toPrepare_.end()) {
        toPrepare_.emplace_back(&node);
    }
}

void Engine::noteTreeChange() {
    ++treeRevision_;
    needsRedraw_ = true;
}

int Engine::nodeCount() const {
    int count = 0;
    root_->visit([&count](Node&) { ++count; });
    return count;
}

int Engine::routineCount() const {
    return scheduler_->routineCount();
}

int Engine::tweenCount() const {
    return tweens_->count();
}

} // namespace vialmix
