/*
 * Starts the driver through a shell with one end of a socket pair as both its input and its
 * output. Commands go out as lines and answers come back as lines over the other end. The process
 * is ended and reaped just once, by stop, kill or the destructor, while the socket stays open
 * until destruction.
 */
#include "stress/DriveProcess.h"

#include <csignal>
#include <system_error>
#include <utility>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Programs.h"

namespace vialmix {

DriveProcess::DriveProcess(const std::string& arguments) {
    int ends[2];
    // Both ends close on exec. The child keeps just the copies that dup2 makes on its input and
    // output, which do not inherit that flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    socket_ = ends[0];
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    // The signals that end the game do so even when the tests run under nohup.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGHUP);
    posix_spawnattr_setsigdefault(&attributes, &stops);
    // Without this flag the set of signals above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // With exec the driver takes the shell's place, so process_ is the driver itself and signals
    // reach it directly.
    const std::string line = "exec '" + programPath("vialmix-drive") + "' " + arguments;
    const char* const words[]{"sh", "-c", line.c_str(), nullptr};
    // Reports an error as its result and not through errno.
    const int error = posix_spawnp(&process_, "sh", &files, &attributes,
                                   const_cast<char* const*>(words), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // While this process held the child's end too, reading would never meet the end of the stream
    // after the child's death.
    close(ends[1]);
    if (error != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        close(socket_);
        throw std::system_error(error, std::generic_category(), line);
    }
}

DriveProcess::~DriveProcess() {
    kill();
    close(socket_);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it writes on this driver's own line
void DriveProcess::send(const std::string& command) {
    // If the driver is gone, MSG_NOSIGNAL keeps SIGPIPE from ending the tests. The loss shows in
    // the next takeAnswer.
    const std::string line = command + '\n';
    ::send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
}

bool DriveProcess::takeAnswer() {
    answer_.clear();
    // Reads single bytes, so that nothing after the line end is taken from the next answer.
    for (char letter = 0; read(socket_, &letter, 1) == 1;) {
        if (letter == '\n') {
            return true;
        }
        answer_ += letter;
    }
    return false;
}

int DriveProcess::stop(int signal) {
    int status = 0;
    // Clearing the id first makes a second call harmless: the number may belong to another process
    // once reaped, and signalling 0 would hit the tests' own process group. The status is then 0.
    if (const pid_t process = std::exchange(process_, 0)) {
        ::kill(process, signal);
        waitpid(process, &status, 0);
    }
    return status;
}

// Leaves the socket open, so answers already written can still be read.
void DriveProcess::kill() {
    if (const pid_t process = std::exchange(process_, 0)) {
        ::kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
}

} // namespace vialmix
