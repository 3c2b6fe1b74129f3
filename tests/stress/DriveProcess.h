#pragma once

#include <string>

#include <sys/types.h>

namespace vialmix {

/// `vialmix-drive`, running in a process of its own.
class DriveProcess {
public:
    /// `arguments` are split as a shell splits them, and may redirect the log.
    explicit DriveProcess(const std::string& arguments);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess();

    void send(const std::string& command);
    /// Waits for the next answer. False when there will be none.
    bool takeAnswer();
    /// The last answer taken, without its line end.
    const std::string& answer() const { return answer_; }
    /// With SIGKILL. Answers that were given before can still be taken.
    void kill();
    /// Sends the signal and waits for the end. Returns the status as `waitpid` gives it.
    int stop(int signal);

private:
    pid_t process_ = 0;
    int socket_ = -1;
    std::string answer_;
};

} // namespace vialmix
