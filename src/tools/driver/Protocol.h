#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// The driver's commands as text; docs/driver.md describes them.

namespace vialmix {

class Driver;

/// Carries out one command. The answer is one line of JSON, without its line feed, and all that the
/// command saved is on the disk by then.
std::string answerCommand(Driver& driver, std::string_view line);

/// Answers each line of `commands` until there are no more, nobody reads the answers, or SIGTERM
/// or SIGHUP has come (see `catchStopSignals`).
void serveCommands(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace vialmix
