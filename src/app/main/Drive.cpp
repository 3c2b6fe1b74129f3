/*
 * Reads the command line, then plays the game or the level editor through a Driver that is told
 * what to do on standard input and answers on standard output. The options are filled in while the
 * arguments are parsed, so the Driver is built inside the action handed to run, once they are
 * complete. When the commands end, the Driver quits, and the result of that becomes the exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "core/state/SceneNumber.h"
#include "platform/Clock.h"
#include "platform/StopSignals.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Protocol.h"

namespace vialmix {
namespace {

// A text that does not parse leaves as a CLI11 validation error, the kind that the library's own
// checks raise.
double parseNow(const std::string& text) {
    if (const std::optional<LocalTime> time = LocalTime::parse(text)) {
        return time->unixSeconds();
    }
    throw CLI::ValidationError("--now: '" + text + "' is not a time like 2026-03-05T10:00:00");
}

int drive(int argc, char** argv) {
    CommandLine commandLine("vialmix-drive",
                            "Plays Vialmix without a display. Reads one command a line and answers "
                            "each with a line of JSON.");
    PlatformOptions& options = commandLine.options;
    options.echoLog = true;
    bool editor = false;

    CLI::App& parser = commandLine.parser();
    parser.add_option("--seed", options.seed, "The same seed and commands give the same game")
        ->check(refuseBadSeed)
        ->type_name("N");
    // CLI11 calls this only when --now is given; otherwise options.startTime keeps its default.
    const auto setNow = [&options](const std::string& text) { options.startTime = parseNow(text); };
    parser
        .add_option_function<std::string>("--now", setNow, "Local time at which the clock starts")
        ->type_name("2026-03-05T10:00:00");
    parser.add_flag("--editor", editor, "Run the level editor in place of the game");
    parser.footer(
        "Commands: wait SECONDS, tap NAME, tube N, touch X Y, drag X1 Y1 X2 Y2, key NAME,\n"
        "type TEXT, board, screen, get plain|secret KEY, put plain|secret KEY JSON,\n"
        "clock SECONDS, focus on|off, open [NAME], shot FILE, stats");

    return commandLine.run(argc, argv, [&] {
        if (!editor) {
            commandLine.requireGameResources();
        }
        // A script that stops reading must not keep the game from saving as it quits.
        std::signal(SIGPIPE, SIG_IGN);
        // A shutdown or a closed terminal ends the commands as the end of input does.
        catchStopSignals();
        Driver driver(options, commandLine.size.value_or(Driver::kUsualSize),
                      startingWith(editor ? kEditorScene : kBootScene));
        // Returns when the commands end. Only then may the driver quit, and a false result from it
        // must reach the caller as a failed exit.
        serveCommands(driver, std::cin, std::cout);
        return driver.quit() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

} // namespace
} // namespace vialmix

int main(int argc, char** argv) {
    return vialmix::drive(argc, argv);
}
