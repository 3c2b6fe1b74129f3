#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The class's name as it is written in the code, without the namespace.
std::string className(const std::type_info& type);

void logSecondSingleton(const std::type_info& type);

/// Base of a scene's one `T`. The first to wake registers itself; a second is logged and ignored.
/// A class that overrides `onWake` calls this one.
template <class T>
class MonoSingleton : public Behaviour {
public:
    /// None before it has woken and after its node is destroyed.
    static T* Instance() { return static_cast<T*>(_instance.get()); }
    static bool IsNull() { return !_instance; }

protected:
    void onWake() override {
        if (_instance) {
            logSecondSingleton(typeid(T));
        } else {
            _instance = this;
        }
    }

private:
    static inline Handle<Behaviour> _instance;
};

} // namespace vialmix
