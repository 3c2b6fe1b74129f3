#pragma once

#include <string>
#include <string_view>

#include "platform/CappedFile.h"

namespace vialmix {

class Clock;

/// Receives the log for as long as it lives, and starts the fault count anew. Without one, only
/// faults are shown.
class LogFile {
public:
    /// With `echo`, every line also goes to stderr.
    LogFile(const std::string& path, const Clock& clock, bool echo);
    ~LogFile();

    void write(std::string_view level, std::string_view message);
    bool echoes() const { return echo_; }

private:
    CappedFile file_;
    const Clock& clock_;
    bool echo_;
};

/// Logs what the player is told, and shows it on the terminal. It does not count as a fault.
void logNotice(std::string_view message);

} // namespace vialmix
