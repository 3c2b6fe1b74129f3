/*
 * Starts the real programs through the shell and checks their exit codes, output and errors. Each
 * run reads its input from a file in a temporary folder and leaves its output there to be read
 * back. The folder lasts for a whole test, so a later run in the same test finds the data that an
 * earlier one saved.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "support/Programs.h"
#include "support/TempFolder.h"

namespace vialmix {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string out;
        std::string err;
    };

    /// Runs one of the programs beside this one, from another folder and without a display.
    Outcome run(const std::string& command, const std::string& input = "") const {
        folder.write("in", input);
        // Only the folder's path is quoted. The shell joins the program's name to it and still
        // splits the options that follow into words. Without the display variables the result does
        // not depend on the desktop, and `timeout` ends a program that hangs after 30 seconds.
        const std::string line = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
            "timeout 30 '{}'{} --data data <in >out 2>err",
            folder.path(), programPath(""), command);
        const int status = std::system(line.c_str());
        // `system` returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), *readFile(folder / "out"), *readFile(folder / "err")};
    }

    TempFolder folder;
};

TEST_F(ProgramsTest, EachTellsItsUseAndItsVersion) {
    for (const std::string program : {"vialmix", "vialmix-drive", "vialmix-tools"}) {
        const Outcome help = run(program + " --help");
        EXPECT_EQ(help.exitCode, 0) << program;
        EXPECT_THAT(help.out, HasSubstr("--resources"));
        EXPECT_EQ(run(program + " --version").out, program + " " VIALMIX_VERSION "\n");
    }
}

TEST_F(ProgramsTest, WhatKeepsOneFromStartingIsSaidInOneLine) {
    // Each command with a text that its error must contain. Plain `vialmix` has no wrong option
    // and fails for want of a display.
    const std::pair<const char*, const char*> cases[]{
        {"vialmix --dance", "--dance"},
        {"vialmix --size 0x0", "--size"},
        {"vialmix --set colour=red", "colour"},
        {"vialmix", "display"},
        {"vialmix-drive --now noon", "--now"},
        {"vialmix-drive --seed many", "--seed"},
        {"vialmix-drive --seed -1", "--seed"},
        {"vialmix-drive --data= --seed 2", "--data"},
        {"vialmix-drive --set water_group=x", "water_group"},
        {"vialmix-drive --resources .", "no levels"},
        {"vialmix-tools dance", "dance"},
    };
    for (const auto& [command, reason] : cases) {
        const Outcome outcome = run(command);
        EXPECT_NE(outcome.exitCode, 0) << command;
        EXPECT_THAT(outcome.err, HasSubstr(reason)) << command;
        // One newline means one line, with no usage text or trace after it.
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    }
}

TEST_F(ProgramsTest, TheDriverAnswersLineByLineAndSavesAtTheEndOfInput) {
    // The last command has no newline at its end and must still be answered, hence three replies.
    const Outcome first = run("vialmix-drive", "put plain a 1\nwait 0.5\nshot boot.png");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n");
    // PNG files start with these bytes. This tells that a picture was written, not what it shows.
    EXPECT_THAT(readFile(folder / "boot.png").value_or(""), StartsWith("\x89PNG"));
    // A new process answers here, so the 1 can only come from the saved data.
    EXPECT_EQ(run("vialmix-drive", "get plain a\n").out, "{\"ok\":true,\"value\":1}\n");
}

TEST_F(ProgramsTest, ProgressThatCannotBeSavedIsNoSuccess) {
    // Folders in the place of the database's journals stop even root from writing.
    folder.write("data/preferences.db-journal/obstacle", "");
    folder.write("data/preferences.db-wal/obstacle", "");
    const Outcome outcome = run("vialmix-drive", "put plain a 1\n");
    // The failure must reach the exit code, or a script would take the progress as kept.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, HasSubstr("cannot be saved"));
}

} // namespace
} // namespace vialmix
