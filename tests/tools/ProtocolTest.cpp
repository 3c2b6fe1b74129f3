/*
 * Sends text commands to the driver and checks the JSON answers, along with what the commands did
 * to the engine, the clock and the stores. Each test has a stage of its own, on which it places
 * the nodes it needs and which it can relaunch to see what was kept. A good command answers with
 * `ok` true and any values; a bad one answers with an error and must have no effect.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/TapArea.h"
#include "engine/widgets/Text.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "support/Stage.h"
#include "tools/driver/Protocol.h"

namespace vialmix {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kOk = R"({"ok":true})";
// Only the beginning of the answer, as the message that follows differs from command to command.
constexpr const char* kRefusal = R"({"ok":false,"error":")";

class ProtocolTest : public testing::Test, public Stage {
protected:
    std::string ask(std::string_view line) { return answerCommand(driver(), line); }
};

TEST_F(ProtocolTest, ABadCommandIsRefusedAndChangesNothing) {
    // Unknown names, missing or extra words, numbers that are broken or out of range, bytes that
    // are not UTF-8 and an unfinished JSON value.
    const char* const lines[]{
        "",           "dance",       "\xff\xfe",    "wait",
        "wait soon",  "wait -1",     "wait nan",    "wait 1 2",
        "tap",        "tap nothing", "tube 1",      "tube 1.5",
        "touch 1",    "drag 1 2 3",  "key",         "board",
        "screen all", "get plain",   "get other a", "put plain a {",
        "clock 1e30", "focus maybe", "open absent", "shot /no/such/folder/a.png",
    };
    for (const char* line : lines) {
        EXPECT_THAT(ask(line), StartsWith(kRefusal)) << line;
    }
    // No refused wait may run a frame, and no refused put may store a value.
    EXPECT_EQ(engine().time().frame, 0u);
    EXPECT_FALSE(plainStore().has("a"));
}

TEST_F(ProtocolTest, TheStoresAreApartAndOutliveTheLaunch) {
    // Extra spaces and a carriage return at the end are allowed; the value is JSON, so 70 comes
    // back as a number.
    EXPECT_EQ(ask("put plain name \"Ann Lee\"\r"), kOk);
    EXPECT_EQ(ask("  put  secret coin 70"), kOk);
    relaunch();
    EXPECT_EQ(ask("get plain name"), R"({"ok":true,"value":"Ann Lee"})");
    EXPECT_EQ(ask("get secret coin"), R"({"ok":true,"value":70})");
    EXPECT_EQ(ask("get plain coin"), R"({"ok":true,"value":null})");
}

TEST_F(ProtocolTest, WaitingRunsFramesWhereasTheClockOnlyJumps) {
    const double start = wallClock().now();
    std::vector<bool> focus;
    engine().focusChanged.connect(this, [&](bool on) { focus.push_back(on); });
    ask("wait 2.5");
    ask("clock -3600");
    // 2.5 seconds at 60 frames a second are 150 frames; the clock's jump adds none.
    EXPECT_EQ(engine().time().frame, 150u);
    EXPECT_NEAR(wallClock().now() - start, 2.5 - 3600, 1e-3);

    for (const char* line : {"focus on", "focus off", "focus off", "focus on"}) {
        ask(line);
    }
    // The game starts with the focus, so the first "on" and the second "off" change nothing and
    // are not signalled.
    EXPECT_EQ(focus, (std::vector{false, true}));
}

TEST_F(ProtocolTest, OnlyWhatAFingerCouldReachIsListedAndTapped) {
    int clicks = 0;
    // It spans -200 to 200 across, and the blocker added later covers up to 150. Its centre is
    // hidden, so the tap must find the strip on the right.
    add("peeping", {0, 0}, {400, 200}).attach<Button>().clicked.connect(this, [&] { ++clicks; });
    add("covered", {-100, 0}, {100, 100}).attach<Button>();
    add("blocker", {-100, 0}, {500, 500}).attach<TapArea>();
    add("outside", {900, 0}, {200, 200}).attach<Button>();
    // A button marked as a container is left out of the list, although nothing covers it.
    add("pipe", {0, 600}, {200, 200}).attach<Button>().markAsContainer();
    add("caption", {0, -600}, {600, 100}).attach<Text>("<color=#FF0000>Level</color> 3");
    add("faded", {0, -700}, {600, 100}).attach<Text>("gone").setAlpha(0);

    // Positions are in window pixels from the top left, here half a canvas unit's size: 400 by 200
    // becomes 200 by 100. The colour tags are dropped, and the text with alpha 0 is not listed.
    EXPECT_EQ(ask("screen"), R"({"ok":true,"scene":"boot","open":[],)"
                             R"("buttons":[{"name":"peeping","x":170,"y":430,"w":200,"h":100}],)"
                             R"("texts":[{"text":"Level 3","fits":true}]})");
    EXPECT_THAT(ask("tap covered"), StartsWith(kRefusal));
    EXPECT_EQ(ask("tap peeping"), kOk);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ProtocolTest, WhatIsSavedOnQuittingIsKeptWhoeverQuits) {
    const auto countQuit = [] { plainStore().setInt("quits", plainStore().getInt("quits") + 1); };
    engine().quitting.connect(this, countQuit);
    relaunch();

    // The relaunch made a new engine, so the handler must be connected again.
    engine().quitting.connect(this, countQuit);
    device().requestQuit();
    // The wait during which the game quits is still answered; the next one is refused.
    EXPECT_EQ(ask("wait 1"), kOk);
    EXPECT_THAT(ask("wait 1"), HasSubstr("has quit"));
    relaunch();
    // One quit came from the relaunch and one from the device, and both were stored.
    EXPECT_EQ(plainStore().getInt("quits"), 2);
}

} // namespace
} // namespace vialmix
