#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class EventLog;

/// Checks, a frame after it wakes, that the analytics platform has what it needs. On the desktop
/// that is a folder in which its event file can be written.
class FiebaseInit : public Behaviour {
public:
    /// None until the check has passed.
    EventLog* app = nullptr;

private:
    void onWake() override;
    void checkDependencies();
};

} // namespace vialmix
