/*
 * Writes the promotion events to the event log, either at once through `PushStateReport` or spaced
 * out through `ReportQueue`. The queue keeps each report at its front until it has been written,
 * which is also how it knows that its routine is running.
 */
#include "core/services/promotion/FlurryReport.h"

#include "platform/EventLog.h"
#include "platform/Log.h"

namespace vialmix {
namespace {

constexpr float kSecondsPerReport = 5;

std::string eventName(int type) {
    switch (type) {
    case FlurryReport::kShow:
        return "PushShow";
    case FlurryReport::kClick:
        return "PushClick";
    case FlurryReport::kInstalled:
        return "PushInstalled";
    default:
        return {};
    }
}

} // namespace

void FlurryReport::PushStateReport(int type, const std::string& packageName) {
    const std::string event = eventName(type);
    logInfo(event + ' ' + packageName);
    eventLog().append("analytics", event, {{"pkg", packageName}});
}

void ReportQueue::Report(int type, const std::string& name) {
    queue.push_back({name, type});
    // A size of one means that the queue was empty and no routine is running. With more, the
    // running routine gets to the new report by itself.
    if (queue.size() == 1) {
        startRoutine(QueueReport());
    }
}

Routine ReportQueue::QueueReport() {
    while (!queue.empty()) {
        // The wait comes before the report, so even a lone one is written late: reports made at 0
        // and 2 seconds go out at about 5 and 10.
        co_await seconds(kSecondsPerReport);
        FlurryReport::PushStateReport(queue.front().type, queue.front().name);
        // Removed only after the wait. If it were removed before, a report arriving meanwhile
        // would find the queue empty and start a second routine.
        queue.pop_front();
    }
}

} // namespace vialmix
