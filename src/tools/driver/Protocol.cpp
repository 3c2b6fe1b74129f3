/*
 * Turns lines of text into calls on a Driver and answers each with one line of JSON. carryOut
 * takes the first word, finds the Command method of that name, and the method reads its arguments
 * from the rest of the line. Results are added to an answer that begins with ok; a failure
 * replaces that answer as a whole, and the session goes on with the next line.
 */
#include "tools/driver/Protocol.h"

#include <istream>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/StopSignals.h"
#include "tools/driver/Arguments.h"
#include "tools/driver/Driver.h"
#include "ui/game/Game.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

// The words under which the enums appear in answers. The macros stand in the enums' own namespace
// so that the JSON library finds the conversions, and a value not listed would be written as the
// first word.
NLOHMANN_JSON_SERIALIZE_ENUM(GameKind, {{GameKind::Pipes, "pipes"},
                                        {GameKind::Balls, "balls"},
                                        {GameKind::Bottles, "bottles"}})
NLOHMANN_JSON_SERIALIZE_ENUM(PlayMode, {{PlayMode::Normal, "normal"},
                                        {PlayMode::Daily, "daily"},
                                        {PlayMode::Battle, "battle"},
                                        {PlayMode::Bonus, "bonus"}})

namespace {

using Json = nlohmann::ordered_json;

// At 60 frames a second a full week is 36,288,000 frames.
constexpr double kLongestWait = 7.0 * kSecondsPerDay;
constexpr double kLongestClockJump = 100 * 366.0 * kSecondsPerDay;

/// One command being carried out. Each reads all of its arguments before it acts.
struct Command {
    Driver& driver;
    Arguments arguments;
    Json answer{{"ok", true}};

    /// Hands `value` on once it has proved to be the last argument.
    template <class T>
    T last(T value) const {
        // The value was taken from the line before this call, so anything still there is surplus.
        // "wait 1 2" therefore fails on the 2 before a single frame has run.
        arguments.expectEnd();
        return value;
    }

    /// True for `yes` and false for `no`.
    bool choice(const std::string& yes, const std::string& no) {
        // Also names the argument when the word is missing altogether.
        const std::string expected = "'" + yes + "' or '" + no + "'";
        const std::string word = arguments.word(expected);
        if (word != yes && word != no) {
            throw std::runtime_error("expected " + expected + ", not '" + word + "'");
        }
        return word == yes;
    }

    // Takes a word off the line, so get and put must call this before they read the key.
    Preferences& store() { return choice("plain", "secret") ? plainStore() : secretStore(); }

    void wait() { driver.wait(last(arguments.number("SECONDS", 0, kLongestWait))); }
    void tube() { answer["reached"] = driver.tube(last(arguments.integer("N"))); }
    void touch() { driver.touch(last(arguments.point())); }
    // Takes the remainder, blanks included, so names may consist of several words and no check for
    // surplus is needed.
    void key() { driver.key(arguments.rest("NAME")); }
    void type() { driver.type(arguments.rest("TEXT")); }
    void focus() { driver.setFocus(last(choice("on", "off"))); }
    void shot() { driver.shot(arguments.rest("FILE")); }

    void tap() {
        if (const std::string name = arguments.rest("NAME"); !driver.tap(name)) {
            throw std::runtime_error("no tap can reach a button named '" + name + "'");
        }
    }

    void drag() {
        // Read in a statement of its own: the order in which a call's arguments are evaluated is
        // unspecified, and the two points could swap.
        const Vec2 from = arguments.point();
        driver.drag(from, last(arguments.point()));
    }

    void clock() {
        wallClock().shift(last(arguments.number("SECONDS", -kLongestClockJump, kLongestClockJump)));
    }

    void get() {
        const Preferences& preferences = store();
        // The stored text is parsed so that the value is nested as JSON and not as a quoted
        // string.
        answer["value"] = Json::parse(preferences.getJson(last(arguments.word("KEY"))));
    }

    void put() {
        Preferences& preferences = store();
        const std::string name = arguments.word("KEY");
        // The JSON is the remainder of the line, so it may contain blanks.
        if (const std::string json = arguments.rest("JSON"); !preferences.putJson(name, json)) {
            throw std::runtime_error("'" + json + "' is not JSON");
        }
        platform().commit();
    }

    void open() {
        if (arguments.empty()) {
            answer["names"] = ScreenDirectory::names();
        } else {
            driver.open(arguments.rest("NAME"));
        }
    }

    void board() {
        // Rejects surplus arguments even when no game is being played.
        const Game* game = last(Game::current());
        if (!game) {
            throw std::runtime_error("no game is being played");
        }
        const BoardSnapshot snapshot = game->snapshot();
        answer["game"] = game->kind();
        answer["mode"] = game->mode();
        answer["level"] = snapshot.level;
        answer["tubes"] = snapshot.tubes;
        answer["lifted"] = snapshot.lifted;
        answer["moving"] = snapshot.moving;
    }

    void screen() {
        arguments.expectEnd();
        const Screen seen = driver.screen();
        answer["scene"] = seen.scene;
        answer["open"] = seen.open;
        // Set explicitly, because without any buttons the field would otherwise be null and not an
        // empty list.
        answer["buttons"] = Json::array();
        for (const auto& [name, x, y, w, h] : seen.buttons) {
            answer["buttons"].push_back({{"name", name}, {"x", x}, {"y", y}, {"w", w}, {"h", h}});
        }
        answer["texts"] = Json::array();
        for (const auto& [text, fits] : seen.texts) {
            answer["texts"].push_back({{"text", text}, {"fits", fits}});
        }
    }

    void stats() {
        arguments.expectEnd();
        const Driver::Stats counts = driver.stats();
        answer["draw_calls"] = counts.drawCalls;
        answer["nodes"] = counts.nodes;
        answer["tweens"] = counts.tweens;
        answer["routines"] = counts.routines;
        answer["faults"] = counts.faults;
    }
};

Json carryOut(Driver& driver, std::string_view line) {
    // Built once, on the first command. A new command needs a method without parameters and an
    // entry here.
    static const std::map<std::string, void (Command::*)()> commands{
        {"board", &Command::board}, {"clock", &Command::clock}, {"drag", &Command::drag},
        {"focus", &Command::focus}, {"get", &Command::get},     {"key", &Command::key},
        {"open", &Command::open},   {"put", &Command::put},     {"screen", &Command::screen},
        {"shot", &Command::shot},   {"stats", &Command::stats}, {"tap", &Command::tap},
        {"touch", &Command::touch}, {"tube", &Command::tube},   {"type", &Command::type},
        {"wait", &Command::wait},
    };
    try {
        // Arguments refers to the line without copying it; the caller's line lasts until the
        // command is done.
        Command command{driver, Arguments(line)};
        const std::string name = command.arguments.word("the command");
        if (!commands.contains(name)) {
            throw std::runtime_error("unknown command '" + name + "'");
        }
        (command.*commands.at(name))();
        return command.answer;
    } catch (const std::exception& error) {
        // Fields that the command had already added are dropped along with its answer.
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace

std::string answerCommand(Driver& driver, std::string_view line) {
    const Json answer = carryOut(driver, line);
    // Comes after failed commands too, and before the answer is handed back.
    platform().flush();
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, since by default
    // dump would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void serveCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    // The stop signal is checked before reading, so no further line is taken once it has been
    // noticed. An empty line is answered too, with the error that the command is missing.
    for (std::string line; answers && !stopSignalled() && std::getline(commands, line);) {
        // endl flushes, so a program that waits for this answer before it sends the next command
        // does not hang.
        answers << answerCommand(driver, line) << std::endl;
    }
}

} // namespace vialmix
