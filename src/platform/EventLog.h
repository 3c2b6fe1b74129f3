#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vialmix {

class CappedFile;
class Clock;

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Stands in for the analytics and attribution services: each event is one JSON line, with the
/// fields "time", "service", "event" and "parameters", in a size-capped file.
class EventLog {
public:
    EventLog(std::string path, const Clock& clock);
    ~EventLog();

    /// `service` is who would receive it, such as "analytics" or "attribution".
    void append(std::string_view service, std::string_view event,
                const EventParameters& parameters = {});

    const std::string& path() const { return path_; }

private:
    std::string path_;
    const Clock& clock_;
    std::unique_ptr<CappedFile> file_;
};

EventLog& eventLog();

} // namespace vialmix
