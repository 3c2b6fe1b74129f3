#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Callback.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TimerName.h"

namespace vialmix {

class Node;

/// Logic that hangs on a node (`Node::attach`) and lives as long as it. Override the `on...` steps.
class Behaviour : public Object {
public:
    /// Not yet set in the constructor.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// True between `onEnable` and `onDisable`: it is enabled and its node is shown.
    bool isRunning() const { return running_; }

    /// Runs `routine` up to its first wait. Routines stop when the node is hidden, and do not start
    /// on a hidden node. Several may share a name.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutine(TimerName name, Routine routine);
    void stopRoutine(TimerName name);
    void stopRoutine(const RoutineHandle& routine);
    void stopAllRoutines();
    bool hasRoutine(TimerName name) const;

    /// Calls a lambda or a member function after `delay` seconds of game time, even if the node is
    /// hidden by then.
    template <class Action>
    void invoke(TimerName name, float delay, Action action) {
        schedule(name, delay, Callback<>(this, std::move(action)));
    }
    template <class Self>
    void invoke(TimerName name, float delay, void (Self::*method)()) {
        schedule(name, delay, Callback<>(static_cast<Self*>(this), method));
    }
    template <class Self>
    void invoke(TimerName name, float delay, void (Self::*method)() const) {
        schedule(name, delay, Callback<>(static_cast<const Self*>(this), method));
    }
    void cancelInvoke(TimerName name);
    void cancelAllInvokes();
    bool isInvoking(TimerName name) const;

protected:
    /// Once, when the node is first shown.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, later in the frame of the first `onEnable`, when the whole scene has woken.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only for a behaviour that has woken. Every handle is still valid here.
    virtual void onDestroy() {}

    /// The size or the pivot of the node changed. This and the next also run on a hidden node.
    virtual void onRectChanged() {}
    /// A child was added, removed, resized, moved in the order, or switched on or off.
    virtual void onChildrenChanged() {}
    /// After the tweens of a frame in which `requestLayout` was called.
    virtual void onLayout() {}
    void requestLayout();

    /// Whether that key ("back", "a", "left") went down this frame and may be read here.
    bool keyDown(std::string_view key) const;

private:
    friend class Engine;
    friend class Node;

    /// Every frame while running; `dt` is in seconds of game time. The default takes the behaviour
    /// off the update list, so those that do not override it cost nothing.
    virtual void onUpdate(float dt);

    void schedule(TimerName name, float delay, Callback<> call);
    /// Delivers the wake, enable or disable step that the state of the node calls for.
    void catchUp();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool listed_ = false;
    bool wantsLayout_ = false;
    bool hadRoutines_ = false;
};

} // namespace vialmix
