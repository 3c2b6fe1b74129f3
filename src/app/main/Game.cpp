/*
 * Plays the game in a window from the boot scene, with an empty size where none was given, and
 * fails when playInWindow gives false.
 */
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "core/state/SceneNumber.h"

int main(int argc, char** argv) {
    using namespace vialmix;
    CommandLine commandLine("vialmix", "Vialmix, a colour-sorting puzzle.");
    return commandLine.run(argc, argv, [&commandLine] {
        commandLine.requireGameResources();
        const PixelSize size = commandLine.size.value_or(PixelSize{});
        return playInWindow(commandLine.options, size, kBootScene) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
