/*
 * Launches a program from the build folder with a probe library preloaded, and talks to that probe
 * over a socket pair. The constructor waits for the first reading, which the probe sends unasked.
 * After that every exchange starts here: an order goes out and its answers must all be read before
 * the next, since nothing in them says which order they belong to. Closing the socket ends the
 * program.
 */
#include "targets/ProbedProgram.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "targets/Processes.h"

namespace vialmix {
namespace {

std::string inBuildFolder(const std::string& name) {
    // The path starts from the running executable, so the programs are found from any working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::vector<std::string> probedEnvironment() {
    std::vector<std::string> variables{"LD_PRELOAD=" + inBuildFolder("libvialmix-probe.so"),
                                       "SDL_AUDIODRIVER=dummy"};
    // Without a display server the program draws offscreen, so that it can still start.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    }
    for (char** inherited = environ; *inherited; ++inherited) {
        variables.emplace_back(*inherited);
    }
    return variables;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged. The closing null
// ends the list, as posix_spawn expects.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ProbedProgram::ProbedProgram(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), inBuildFolder(name));
    std::vector<std::string> variables = probedEnvironment();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("cannot make a socket");
    }
    socket_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit the close-on-exec flag, so the child keeps this one
    // descriptor while both originals close when its program starts.
    posix_spawn_file_actions_adddup2(&actions, ends[1], kProbeSocket);

    const double start = secondsOf(CLOCK_MONOTONIC);
    posix_spawn(&process_, arguments[0].c_str(), &actions, nullptr, pointersTo(arguments).data(),
                pointersTo(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed the child holds the only other end. If the child dies, the read in
    // `receive` returns 0 and throws instead of waiting for ever.
    close(ends[1]);
    firstFrame_ = receive();
    firstFrame_.wallSeconds -= start;
}

ProbedProgram::~ProbedProgram() {
    // The close comes first because it is what tells the program to end; waiting before it would
    // block.
    close(socket_);
    waitpid(process_, nullptr, 0);
}

ProbeReading ProbedProgram::order(ProbeOrder order) {
    // If the program has ended, MSG_NOSIGNAL turns the SIGPIPE into a failed send, and `receive`
    // then throws.
    send(socket_, &order, sizeof order, MSG_NOSIGNAL);
    return receive();
}

std::vector<double> ProbedProgram::takeFrameTimes() {
    const ProbeOrder take{ProbeOrder::Kind::TakeFrameTimes};
    send(socket_, &take, sizeof take, MSG_NOSIGNAL);
    // The packet holds the number of times and then the times, all as floats. Three frames make
    // four floats, 16 bytes, with 3 in front. A sequenced-packet socket keeps messages whole, so
    // one read takes exactly one.
    std::vector<float> packet(kMostFrameTimes + 1);
    const ssize_t bytes = read(socket_, packet.data(), packet.size() * sizeof(float));
    if (bytes < static_cast<ssize_t>(sizeof(float)) ||
        static_cast<std::size_t>(bytes) !=
            (static_cast<std::size_t>(packet[0]) + 1) * sizeof(float)) {
        throw std::runtime_error("a measured program did not tell its frame times");
    }
    // The usual reading follows the times. Left unread, it would be taken for the answer to the
    // next order.
    receive();
    return {packet.begin() + 1, packet.begin() + static_cast<std::ptrdiff_t>(packet[0]) + 1};
}

double ProbedProgram::peakMegabytes() const {
    return megabytesOf(process_, "VmHWM");
}

// NOLINTNEXTLINE(readability-make-member-function-const): it takes a reading off the program's line
ProbeReading ProbedProgram::receive() {
    ProbeReading reading;
    if (read(socket_, &reading, sizeof reading) != sizeof reading) {
        throw std::runtime_error("a measured program did not start, or ended early");
    }
    return reading;
}

} // namespace vialmix
