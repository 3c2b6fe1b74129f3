/*
 * Turns each event into one line of JSON, stamped with the clock's wall time, and hands it to a
 * CappedFile. The clock is held by reference and must outlive the log.
 */
#include "platform/EventLog.h"

#include <nlohmann/json.hpp>

#include "platform/CappedFile.h"
#include "platform/Clock.h"

namespace vialmix {

namespace {

constexpr size_t kMaxBytes = 1024 * 1024;

} // namespace

EventLog::EventLog(std::string path, const Clock& clock)
    : path_(std::move(path)),
      clock_(clock),
      file_(std::make_unique<CappedFile>(path_, kMaxBytes)) {}

EventLog::~EventLog() = default;

void EventLog::append(std::string_view service, std::string_view event,
                      const EventParameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json line = {{"time", static_cast<std::int64_t>(clock_.now())},
                 {"service", service},
                 {"event", event},
                 {"parameters", Json::object()}};
    for (const auto& [name, value] : parameters) {
        // A name given twice keeps its last value.
        line["parameters"][name] = value;
    }
    // An indent of -1 keeps the object on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default would throw.
    file_->append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace vialmix
