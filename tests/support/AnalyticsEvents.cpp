/*
 * Flushes the platform, then turns each line of the event log, a JSON object, into one string. A
 * log that cannot be read counts as empty.
 */
#include "support/AnalyticsEvents.h"

#include <nlohmann/json.hpp>

#include "platform/EventLog.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Strings.h"

namespace vialmix {

std::vector<std::string> analyticsEvents() {
    platform().flush();
    std::vector<std::string> events;
    for (const std::string& line : splitText(readFile(eventLog().path()).value_or(""), '\n')) {
        if (line.empty()) {
            continue;
        }
        const auto event = nlohmann::json::parse(line);
        events.push_back(event.at("event"));
        // The parameters {"level":"3"} append " level=3". A value that is not a JSON string
        // throws.
        for (const auto& [key, value] : event.at("parameters").items()) {
            events.back() += ' ' + key + '=' + value.get<std::string>();
        }
    }
    return events;
}

} // namespace vialmix
