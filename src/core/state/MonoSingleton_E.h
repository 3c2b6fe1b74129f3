#pragma once

#include "core/state/MonoSingleton.h"
#include "engine/scene/Engine.h"
#include "platform/Log.h"
#include "platform/PerLaunch.h"

namespace vialmix {

/// Base of a singleton that makes itself on first use. Like all game code it belongs to the main
/// thread, so finding or making the instance needs no lock.
template <class T>
class MonoSingleton_E : public Behaviour {
public:
    /// Whether an instance made on demand outlives the scene.
    static inline bool isGolbal = true;

    static bool ApplicationIsQuitting() { return *quitting_; }
    static void SetApplicationIsQuitting(bool quitting) { *quitting_ = quitting; }

    /// None once the application has begun to quit.
    static T* Instance() {
        if (ApplicationIsQuitting()) {
            logWarning("[Singleton] " + className(typeid(T)) +
                       " already destroyed on application quit. Won't create again - returning "
                       "null.");
            return nullptr;
        }
        if (!_instance) {
            _instance = findOrCreate();
        }
        return _instance.get();
    }

protected:
    void onWake() override {
        engine().quitting.connect(this, [] { SetApplicationIsQuitting(true); });
    }

private:
    static T* findOrCreate() {
        const std::vector<T*> found = engine().root().getAllInChildren<T>();
        if (found.size() > 1) {
            logWarning("[Singleton] " + className(typeid(T)) +
                       " should never be more than 1 in scene!");
        }
        if (!found.empty()) {
            return found.front();
        }
        Node& parent = isGolbal ? engine().lasting() : engine().scene();
        return &parent.add("(singleton) " + className(typeid(T))).template attach<T>();
    }

    static inline Handle<T> _instance;
    static inline PerLaunch<bool> quitting_{false};
};

} // namespace vialmix
