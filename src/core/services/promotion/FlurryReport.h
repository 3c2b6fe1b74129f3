#pragma once

#include <deque>
#include <string>

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// The analytics events of cross-promotion.
struct FlurryReport {
    enum Type { kShow = 0, kClick = 1, kInstalled = 2 };

    static void PushStateReport(int type, const std::string& packageName);
};

/// Sends reports in their order, one every five seconds.
class ReportQueue : public Behaviour {
public:
    void Report(int type, const std::string& name);

private:
    struct Waiting {
        std::string name;
        int type;
    };

    Routine QueueReport();

    std::deque<Waiting> queue;
};

} // namespace vialmix
