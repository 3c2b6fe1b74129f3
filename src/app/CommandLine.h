#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/PixelSize.h"
#include "platform/Platform.h"

namespace CLI {
class App;
}

namespace vialmix {

/// Checks a --seed: "" for a decimal number that fits in 64 bits, else why not. The parser alone
/// would wrap a negative one round, and cut one that is too long.
std::string refuseBadSeed(const std::string& text);

/// What the three programs share: --data, --resources, --size, --set, --help and --version, and
/// one line on stderr for whatever goes wrong.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// For a program's own options and commands; include <CLI/CLI.hpp> to use it.
    CLI::App& parser() { return *parser_; }

    /// Parses the arguments and calls `body`, unless help or the version was asked for. The result
    /// is the exit code: that of `body`, 2 for a bad argument, 1 for an exception.
    int run(int argc, const char* const* argv, const std::function<int()>& body);

    /// Throws when --resources names a folder with neither levels nor texts, such as their parent.
    /// The tools may start on an empty one.
    void requireGameResources() const;

    /// From --data, --resources and --set.
    PlatformOptions options;
    /// From --size.
    std::optional<PixelSize> size;

private:
    std::unique_ptr<CLI::App> parser_;
};

} // namespace vialmix
