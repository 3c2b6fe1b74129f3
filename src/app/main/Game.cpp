#include "app/CommandLine.h"
#include "app/Launch.h"
#include "core/state/SceneNumber.h"

int main(int argc, char** argv) {
    using namespace vialmix;
    CommandLine commandLine("vialmix", "Vialmix, a colour-sorting puzzle.");
    return commandLine.run(argc, argv, [&commandLine] {
        playInWindow(commandLine.options, commandLine.size.value_or(PixelSize{}), kBootScene);
        return 0;
    });
}
