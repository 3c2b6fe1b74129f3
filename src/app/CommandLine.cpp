/*
 * Parses the options that the programs share and turns each outcome into an exit code. The
 * constructor ties the options to the public fields, which therefore hold the user's values only
 * once run() has parsed, in time for the body it calls. Whatever a program adds through parser()
 * must be there before run(). Checks report by throwing, and run() sorts the exceptions by type.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/Resources.h"
#include "platform/Strings.h"

namespace vialmix {
namespace {

constexpr int kFailed = 1;
constexpr int kBadArgument = 2;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

PixelSize parseSize(const std::string& text) {
    const std::vector<std::string> sides = splitText(text, 'x');
    const auto side = [&](int index) {
        // Anything but two parts counts as 0, as does a part that is no number, so "800",
        // "800x600x2" and "axb" all end in the one refusal below.
        const int pixels = sides.size() == 2 ? parseInt(sides[index]).value_or(0) : 0;
        if (pixels < kShortestSide || pixels > kLongestSide) {
            throw CLI::ValidationError(fmt::format("--size: '{}' is not WxH with sides of {} to {}",
                                                   text, kShortestSide, kLongestSide));
        }
        return pixels;
    };
    return {side(0), side(1)};
}

/// A script's unset variable must not lead it to the player's own saved game.
std::string refuseEmpty(const std::string& folder) {
    // The parser takes an empty text from a check as consent, and any other as the error.
    return folder.empty() ? "the folder's name is empty" : "";
}

/// The parser would read the next argument as the value of "--name=", whatever it is; a value
/// that itself ends in "=", as in "--set=key=", is a value.
void refuseEmptyValues(int argc, const char* const* argv) {
    // After a bare "--" the arguments are no longer options, so they are left alone.
    for (int index = 1; index < argc && std::string_view(argv[index]) != "--"; ++index) {
        const std::string_view argument = argv[index];
        // Only the first '=' counts: in "--size=" it is at 6, and 7 is the length; in "--set=key="
        // it is at 5, and 6 is not 10. Without one, npos + 1 wraps to 0, which is no length here.
        if (argument.starts_with("--") && argument.find('=') + 1 == argument.size()) {
            throw CLI::ValidationError(std::string(argument.substr(0, argument.size() - 1)),
                                       "no value follows the '='");
        }
    }
}

} // namespace

std::string refuseBadSeed(const std::string& text) {
    std::uint64_t seed = 0;
    // Parsing stops without an error at the first character that is no digit, so "12a" would pass
    // as 12 if the end were not compared too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error == std::errc() && end == text.data() + text.size()) {
        return "";
    }
    return fmt::format("'{}' is not a whole number of 0 to {}", text,
                       std::numeric_limits<std::uint64_t>::max());
}

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, program)) {
    // Commands inherit this, so the shared options may stand before or after a command's name.
    parser_->fallthrough();
    parser_->set_version_flag("--version", program + " " VIALMIX_VERSION);
    parser_->add_option("--data", options.dataDir)
        ->description("Folder of the saved game (default: $XDG_DATA_HOME/vialmix)")
        ->check(refuseEmpty)
        ->type_name("DIR");
    parser_->add_option("--resources", options.resourcesDir)
        ->description("Folder of levels and languages (default: the shipped ones)")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    // The parser keeps this pointer and references to the fields of options, so the object must
    // stay where it is. Its unique_ptr and declared destructor rule out copies and moves.
    const auto setSize = [this](const std::string& text) { size = parseSize(text); };
    parser_->add_option_function<std::string>("--size", setSize, "Window size in pixels")
        ->type_name("WxH");
    // An option that collects values would also take the arguments after the first; here each
    // --set takes just one.
    parser_->add_option("--set", options.overrides, "Override a setting; may be repeated")
        ->allow_extra_args(false)
        ->type_name("KEY=VALUE");
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the full type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::requireGameResources() const {
    const Resources chosen(options.resourcesDir);
    if (chosen.list("Languages").empty() && chosen.list("Levels").empty() &&
        chosen.list("LevelData").empty()) {
        throw std::runtime_error(
            fmt::format("the resource folder {} holds no levels and no texts", chosen.folder()));
    }
}

int CommandLine::run(int argc, const char* const* argv, const std::function<int()>& body) {
    try {
        refuseEmptyValues(argc, argv);
        parser_->parse(argc, argv);
        return body();
    } catch (const CLI::Success& request) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it must
        // be caught first, or asking for help would count as a bad argument.
        return parser_->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser_->get_name(), error.what());
        return kBadArgument;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser_->get_name(), error.what());
        return kFailed;
    }
}

} // namespace vialmix
