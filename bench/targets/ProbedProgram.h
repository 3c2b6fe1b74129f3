#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "probe/ProbeMessages.h"

namespace vialmix {

/// A program of the build folder, running with the probe inside it.
class ProbedProgram {
public:
    /// Returns once the program has finished its first frame. Throws when it ends before that.
    ProbedProgram(const std::string& name, std::vector<std::string> arguments = {});
    /// Closes its window and waits for its end.
    ~ProbedProgram();
    ProbedProgram(const ProbedProgram&) = delete;
    ProbedProgram& operator=(const ProbedProgram&) = delete;

    /// With the wall time counted from the launch.
    const ProbeReading& firstFrame() const { return firstFrame_; }
    ProbeReading order(ProbeOrder order = {});
    /// Milliseconds, of the frames swapped since the last call.
    std::vector<double> takeFrameTimes();
    double peakMegabytes() const;

private:
    ProbeReading receive();

    int socket_ = -1;
    pid_t process_ = 0;
    ProbeReading firstFrame_;
};

} // namespace vialmix
