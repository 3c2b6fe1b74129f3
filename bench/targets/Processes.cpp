/*
 * Runs work in forked children and reads figures from the kernel's /proc files. A child hands its
 * result back as JSON text in a temporary file opened before the fork. The processor figures are
 * running totals since boot, so a share needs two readings.
 */
#include "targets/Processes.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Owned.h"

namespace vialmix {

nlohmann::json inFreshProcess(const std::function<nlohmann::json()>& work) {
    const Owned<FILE, std::fclose> result(std::tmpfile());
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            std::fputs(work().dump().c_str(), result.get());
            // `_exit` skips the exit handlers and static destructors inherited from the parent,
            // but it also leaves buffers unwritten, hence the flush.
            std::fflush(result.get());
            _exit(0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    }
    int status = 0;
    // The status is nonzero after an exception and also when a signal ended the child.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("a measurement failed");
    }
    // Parent and child share one file position, which the child's writing left at the end.
    std::rewind(result.get());
    return nlohmann::json::parse(result.get());
}

double megabytesOf(pid_t process, const std::string& figure) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        // The name in the file ends with a colon and its number is in kB: "VmHWM: 204800" gives
        // 200.
        if (double kilobytes = 0; word == figure + ':' && status >> kilobytes) {
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("the kernel does not tell " + figure);
}

ProcessorTimes processorTimes() {
    // The first line of /proc/stat sums every processor: user, nice, system, idle, iowait, irq,
    // softirq and steal, in ticks.
    std::ifstream stat("/proc/stat");
    std::string name;
    stat >> name;
    ProcessorTimes times;
    for (int field = 0; field < 8; ++field) {
        double ticks = 0;
        stat >> ticks;
        times.all += ticks;
        if (field == 7) {
            times.stolen = ticks;
        }
    }
    return times;
}

double stolenShareSince(const ProcessorTimes& since) {
    const ProcessorTimes now = processorTimes();
    const double all = now.all - since.all;
    // If all times grew by 2000 ticks and the stolen ones by 100, the share is 0.05. Readings
    // within one tick would divide by zero, so they give 0.
    return all > 0 ? (now.stolen - since.stolen) / all : 0;
}

double loadAverage() {
    std::ifstream average("/proc/loadavg");
    double lastMinute = 0;
    average >> lastMinute;
    return lastMinute;
}

} // namespace vialmix
