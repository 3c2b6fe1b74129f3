#include "platform/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace vialmix {

namespace {

volatile std::sig_atomic_t stopped = 0;

extern "C" void markStop(int /*signal*/) {
    stopped = 1;
}

} // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = markStop;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART, so that a program waiting for a line hears of it.
    action.sa_flags = 0;
    for (const int signal : {SIGTERM, SIGHUP}) {
        // One that the parent chose to ignore, as nohup does, stays ignored.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

bool stopSignalled() {
    return stopped != 0;
}

} // namespace vialmix
