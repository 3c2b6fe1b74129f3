/*
 * Gathers the level, language and editor tools in one program, each as a subcommand. Parsing only
 * stores the action of the chosen subcommand in command_; run calls it afterwards, when the
 * options have been written to the members that the actions read. The level and language tools
 * work on the resource folder through a store built for each call. The editor opens the game's
 * window at its own scene instead.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "core/state/SceneNumber.h"
#include "platform/Settings.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelMaker.h"
#include "tools/offline/BattleLevelTool.h"
#include "tools/offline/OfflineTools.h"

namespace vialmix {
namespace {

/// A terminal gets one line that counts up; a log gets a line for each folder.
void showProgress(const LevelFolder& folder, int done, int total) {
    // The name is the prefix up to its first slash: "a/b" gives "a". Without a slash, find gives
    // npos and the prefix is kept whole.
    const std::string_view name = folder.prefix.substr(0, folder.prefix.find('/'));
    if (done == total) {
        fmt::print(stderr, "{}: {} of {}\n", name, done, total);
    } else if (isatty(STDERR_FILENO)) {
        // The carriage return puts the cursor back at the start of the line, so the next count
        // overwrites this one. The last count ends with a newline and stays.
        fmt::print(stderr, "{}: {} of {}\r", name, done, total);
    }
}

// The registered actions capture `this` and the options are bound to members, so the object must
// stay where it was built: those of a copy would still reach into the first one.
class ToolsProgram {
public:
    ToolsProgram() {
        addLevelCommands();
        addOfflineCommands();
        // At most one command is accepted. The parser also lets none pass, and run reports that
        // case itself.
        commandLine_.parser().require_subcommand(0, 1);
    }

    int run(int argc, char** argv) {
        return commandLine_.run(argc, argv, [this] {
            if (!command_) {
                // CLI11 words this as "A command is required".
                throw CLI::RequiredError("A command");
            }
            return command_();
        });
    }

private:
    /// `action` runs once all arguments are read, and gives the exit code.
    CLI::App* add(const char* name, const char* description, const std::function<int()>& action) {
        CLI::App* command = commandLine_.parser().add_subcommand(name, description);
        // The callback runs inside the parser, so it only notes the action; run starts the tool
        // after parsing has ended.
        return command->callback([this, action] { command_ = action; });
    }

    /// For a tool that gives one line about what it wrote.
    CLI::App* addWriter(const char* name, const char* description,
                        const std::function<std::string()>& tool) {
        // A tool that returns counts as a success, whatever its text says; only an exception makes
        // the command fail.
        CLI::App* command = add(name, description, [tool] {
            std::cout << tool() << '\n';
            return 0;
        });
        // The writers can share output_ because one command at most runs. It stays empty when the
        // option is left out.
        command->add_option("--output", output_, "Folder to write to")->type_name("DIR");
        return command;
    }

    void addLevelCommands() {
        add("make-levels", "Write the whole level set", [this] { return makeLevels(); })
            ->add_option("--seed", seed_, "The same seed gives the same files")
            ->check(refuseBadSeed)
            ->capture_default_str();
        add("check-levels", "Prove every level fit to ship", [this] { return checkLevels(); });
        add("editor", "Edit ball levels in a window", [this] {
            return edit();
        })->add_flag("--bonus", bonus_, "Edit the timed bonus levels");
    }

    void addOfflineCommands() {
        addWriter("new-keys", "List the English texts that Arabic lacks",
                  [this] { return offlineTools().FindLangJsonNewKey(); });
        addWriter("merge-languages", "Add translated keys to every language file",
                  [this] { return offlineTools().CombineLangJson(); })
            ->add_option("--input", input_, "Folder of the additions")
            ->type_name("DIR");
        addWriter("recolour-levels", "Renumber the colours of the first pipe levels",
                  [this] { return offlineTools().DecryptAllLevels(); });
        addWriter("order-battles", "Order the battle levels by the length of their solution",
                  [this] { return BattleLevelTool(store(), output_).Start(); });
    }

    int makeLevels() const {
        const LevelStore levels = store();
        const int written = makeLevelSet(levels, seed_, showProgress);
        fmt::print("Wrote {} files to {}\n", written, levels.resources.folder());
        return 0;
    }

    int checkLevels() const {
        // Problems go to standard output, one a line, and their number leaves as an exception: two
        // problems print two lines and then raise "files that failed: 2".
        const std::vector<std::string> problems = checkLevelSet(store(), showProgress);
        for (const std::string& problem : problems) {
            std::cout << problem << '\n';
        }
        if (!problems.empty()) {
            throw std::runtime_error(fmt::format("files that failed: {}", problems.size()));
        }
        std::cout << "Every level and list is sound\n";
        return 0;
    }

    int edit() const {
        // A copy, because --bonus adds an override and the options of the command line must stay
        // as they were in this const method.
        PlatformOptions options = commandLine_.options;
        if (bonus_) {
            options.overrides.emplace_back("bonus_levels=true");
        }
        const PixelSize size = commandLine_.size.value_or(PixelSize{});
        return playInWindow(options, size, kEditorScene) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    /// These tools start no platform, so they leave the player's data alone.
    LevelStore store() const {
        const PlatformOptions& options = commandLine_.options;
        const Settings values(assetFolder() + "/settings.json", options.overrides);
        // The build's resource folder is a link into the project, where the files belong.
        const auto folder = std::filesystem::canonical(Resources(options.resourcesDir).folder());
        // By now canonical has followed the links, and it throws when the folder does not exist,
        // so no store is made for a missing folder.
        return {Resources(folder.string()), values.text("level_password")};
    }

    // Takes input_ and output_ as they are at the call, so it belongs inside an action; called
    // while the commands are being registered, it would get empty folders.
    OfflineTools offlineTools() const { return {store(), input_, output_}; }

    CommandLine commandLine_{"vialmix-tools", "Makes, checks and edits Vialmix's resources."};
    // Empty until a subcommand has been parsed, which run takes as a missing command.
    std::function<int()> command_;
    std::uint64_t seed_ = kShippedSeed;
    bool bonus_ = false;
    std::string input_;
    std::string output_;
};

} // namespace
} // namespace vialmix

int main(int argc, char** argv) {
    return vialmix::ToolsProgram().run(argc, argv);
}
