/*
 * Sends log lines to the open `LogFile`, if there is one, and to stderr when the line asks for it
 * or the file echoes. A `LogFile` registers itself on construction and withdraws on destruction,
 * under the same mutex that `log` holds while it writes, so lines from several threads do not mix.
 */
#include "platform/Log.h"

#include <atomic>
#include <iostream>
#include <mutex>

#include <fmt/core.h>

#include "platform/Clock.h"
#include "platform/LogFile.h"

namespace vialmix {

namespace {

constexpr size_t kMaxLogBytes = 512 * 1024;

std::mutex logMutex;
LogFile* openLog = nullptr;
std::atomic<int> faults = 0;

void log(std::string_view level, std::string_view message, bool onTerminal = false) {
    const std::scoped_lock lock(logMutex);
    if (openLog) {
        openLog->write(level, message);
    }
    if (onTerminal || (openLog && openLog->echoes())) {
        std::cerr << fmt::format("{}: {}\n", level, message);
    }
}

} // namespace

LogFile::LogFile(const std::string& path, const Clock& clock, bool echo)
    : file_(path, kMaxLogBytes), clock_(clock), echo_(echo) {
    const std::scoped_lock lock(logMutex);
    openLog = this;
    faults = 0;
}

// Waits for a line still being written, and clears the pointer before `file_` is destroyed.
LogFile::~LogFile() {
    const std::scoped_lock lock(logMutex);
    openLog = nullptr;
}

// Takes no lock itself, since `log` already holds it; logging from in here would lock the mutex
// twice.
void LogFile::write(std::string_view level, std::string_view message) {
    const LocalTime time = clock_.localTime();
    file_.append(fmt::format("{} {:02}:{:02}:{:02} {}: {}", time.date.text(), time.hour,
                             time.minute, time.second, level, message));
}

void logInfo(std::string_view message) {
    log("info", message);
}

void logWarning(std::string_view message) {
    log("warning", message);
}

void logError(std::string_view message) {
    log("error", message);
}

void logNotice(std::string_view message) {
    log("notice", message, true);
}

void reportFault(std::string_view message) {
    ++faults;
    log("fault", message, true);
}

int faultCount() {
    return faults;
}

} // namespace vialmix
