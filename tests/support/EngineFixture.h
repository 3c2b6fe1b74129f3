#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "platform/Log.h"
#include "support/TestPlatform.h"

namespace vialmix {

/// A bare engine, and a list in which a test writes down what happened.
class EngineFixture : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void run(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            engine.frame(kFrame);
        }
    }
    auto note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    TestPlatform launch;
    std::vector<std::string> events;
    Engine engine;
    Node& node = engine.scene().add("node");
};

} // namespace vialmix
