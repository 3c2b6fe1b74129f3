/*
 * Plays the game through driver commands and records each step in a shell script as it goes.
 * launch opens a here-document that quit closes with END, so the commands sent in between become
 * the driver program's input. The clock reading taken by quit is the start time of the next
 * launch.
 */
#include "stress/Session.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/Launch.h"
#include "core/state/SceneNumber.h"
#include "platform/Base64.h"
#include "support/Programs.h"
#include "support/Snapshots.h"
#include "support/TestPlatform.h"
#include "tools/driver/Protocol.h"

namespace vialmix {

Session::Session(std::uint64_t seed)
    : seed_(seed),
      scriptPath_(fmt::format("{}-seed-{}.sh", folder_.path(), seed)),
      script_(scriptPath_) {
    script_ << "drive=${1:-'" << programPath("vialmix-drive") << "'}\ndata=$(mktemp -d)\n";
}

Session::~Session() {
    quit();
    // During unwinding the count is above zero and the script stays, because the message from fail
    // names it.
    if (std::uncaught_exceptions() == 0) {
        std::filesystem::remove(scriptPath_);
    }
}

void Session::launch() {
    quit();
    // The seed grows with each launch: a session made with 7 launches with 7, then 8, while the
    // script's name keeps 7.
    const PlatformOptions options = testOptions({.resourcesDir = resourcesDir,
                                                 .overrides = settings,
                                                 .seed = seed_++,
                                                 .startTime = time_.unixSeconds()},
                                                folder_);
    launchOptions_ =
        fmt::format("--seed {} --now {}T{:02}:{:02}:{:02} --size {}x{} --set {}", *options.seed,
                    time_.date.text(), time_.hour, time_.minute, time_.second, size.width,
                    size.height, fmt::join(options.overrides, " --set "));
    if (!resourcesDir.empty()) {
        launchOptions_ += " --resources " + resourcesDir;
    }
    script_ << R"("$drive" --data "$data" )" << launchOptions_ << " <<'END'" << std::endl;
    driver_.emplace(options, size, startingWith(kBootScene));
    onLaunch();
}

void Session::quit() {
    if (driver_) {
        time_ = wallClock().localTime();
        script_ << "END" << std::endl;
        driver_.reset();
    }
}

bool Session::sendLine(const std::string& command) {
    // Written and flushed before the command runs, so a crash while answering still leaves it as
    // the script's last line.
    script_ << command << std::endl;
    const std::string answer = answerCommand(driver_.value(), command);
    onAnswer(command, answer);
    return answer.starts_with(R"({"ok":true)");
}

void Session::writeFile(const std::string& name, const std::string& content) {
    // Base64 carries quotes, line breaks and binary bytes through the shell unchanged. With a
    // launch still open, this line would land inside its here-document.
    script_ << "echo '" << encodeBase64(content) << R"(' | base64 -d >"$data"/)" << name << '\n';
    folder_.write(name, content);
}

void Session::fail(const std::string& reason) const {
    throw std::runtime_error(fmt::format("{}\n{}\nThe commands up to here: sh {}", reason,
                                         driver_ ? describe(driver_->screen()) : "", scriptPath_));
}

} // namespace vialmix
