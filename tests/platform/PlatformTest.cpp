/*
 * Checks the platform layer piece by piece: settings, launches, queued answers, libraries, chance,
 * dates, files, logs, device and sound. TestPlatform provides a game with its own folder, and
 * tests that depend on the environment set it through ScopedVariable. Expected failures are read
 * from return values, error texts or the fault count.
 */
#include <cstring>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/CappedFile.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Mixer.h"
#include "platform/PerLaunch.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/SharedLibrary.h"
#include "platform/Strings.h"
#include "support/ScopedVariable.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, OverridesKeepTheirTypeAndBadOnesAreRefusedByName) {
    TestPlatform game({.overrides = {"water_group=4", "developer=true", "store_prefix=x?id=1"}});
    EXPECT_EQ(settings().integer("water_group"), 4);
    EXPECT_TRUE(settings().flag("developer"));
    // The value itself contains an equals sign, so only the first one separates name and value.
    EXPECT_EQ(settings().text("store_prefix"), "x?id=1");

    for (const std::string bad : {"colour=red", "developer", "developer=yes", "water_group=6",
                                  "network=wifi", "version=two", "version="}) {
        // The message must contain the setting's name. For "developer", which has no equals sign,
        // find gives npos and substr returns the whole text.
        EXPECT_THAT([&] { settings().set(bad); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.substr(0, bad.find('=')))));
    }
}

TEST(Platform, ARelaunchStartsStaticStateFaultsAndChanceAnew) {
    // Static, so the object itself lives on through the relaunch and has to be set back to 7.
    static PerLaunch<int> count(7);
    TestPlatform game;
    // The wide range makes it very unlikely that the same number returns by accident; equality
    // after the relaunch means that the sequence began again.
    const int firstDraw = chance().range(0, 1'000'000);
    *count += 1;
    reportFault("a fault that this test makes on purpose");
    EXPECT_EQ(*count, 8);
    EXPECT_EQ(faultCount(), 1);

    game.relaunch();

    EXPECT_EQ(*count, 7);
    EXPECT_EQ(faultCount(), 0);
    EXPECT_EQ(chance().range(0, 1'000'000), firstDraw);
    // The log is on disk, so it keeps the fault although the count was reset.
    EXPECT_THAT(*readFile(game.folder / "vialmix.log"), HasSubstr("on purpose"));
}

TEST(Platform, AnAnswerQueuedByAnAnswerWaitsForTheNextFrame) {
    TestPlatform game;
    int answers = 0;
    // An answer that queues another must not run it in the same frame, or a chain of such answers
    // could keep a frame from ending.
    game->post([&] {
        ++answers;
        game->post([&] { ++answers; });
    });
    game->beginFrame();
    EXPECT_EQ(answers, 1);
    game->beginFrame();
    EXPECT_EQ(answers, 2);
}

TEST(SharedLibrary, SaysWhatIsMissing) {
    SharedLibrary missing("libvialmix-nothing.so.1");
    EXPECT_FALSE(missing.ok());
    EXPECT_THAT(missing.error(), HasSubstr("libvialmix-nothing.so.1"));
    // Looking up a name in a library that failed to load gives null and does not crash.
    EXPECT_EQ(missing.find("strlen"), nullptr);

    SharedLibrary c("libc.so.6");
    EXPECT_TRUE(c.ok());
    struct {
        decltype(&::strlen) strlen = nullptr;
    } table;
    // The field has the function's own name, which is what the macro looks up.
    VIALMIX_BIND(c, table, strlen);
    ASSERT_NE(table.strlen, nullptr);
    EXPECT_EQ(table.strlen("four"), 4u);
    EXPECT_EQ(c.find("vialmix_no_such_function"), nullptr);
    // A single missing function turns ok() false, although the library itself was loaded, so one
    // check after binding covers all names.
    EXPECT_FALSE(c.ok());
    EXPECT_THAT(c.error(), HasSubstr("vialmix_no_such_function"));
}

TEST(Random, RangesIncludeExactlyTheEndsThatTheyPromise) {
    Random random(3);
    std::set<int> open;
    std::set<int> closed;
    for (int draw = 0; draw < 200; ++draw) {
        // range leaves out its upper end and rangeInclusive includes it. With 200 draws over at
        // most four values, each value is practically certain to turn up.
        open.insert(random.range(-1, 2));
        closed.insert(random.rangeInclusive(-1, 2));
    }
    EXPECT_THAT(open, ElementsAre(-1, 0, 1));
    EXPECT_THAT(closed, ElementsAre(-1, 0, 1, 2));
    // Equal ends would make an empty range; the lower end is returned instead.
    EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Clock, TheDayTurnsAtLocalMidnight) {
    // POSIX counts zones westwards, so -9 means nine hours ahead of UTC.
    const ScopedVariable zone("TZ", "EAST-9");
    Clock clock(LocalTime::parse("2026-03-05T23:59:59")->unixSeconds());
    // Local 23:59:59 is 14:59:59 UTC: 20517 * 86400 + 53999 = 1772722799. In UTC the day would not
    // turn for another nine hours, so the day number must come from local time.
    EXPECT_EQ(clock.now(), 1772722799);
    EXPECT_EQ(clock.dayNumber(), 20517);

    clock.advance(1);

    EXPECT_EQ(clock.today().text(), "2026-03-06");
    EXPECT_EQ(clock.today().weekday(), 5);
    EXPECT_EQ(clock.localSeconds(), 20518LL * kSecondsPerDay);
}

TEST(Date, KnowsTheLengthsOfMonths) {
    // A day that the target month lacks becomes that month's last: 31 January plus one month is 29
    // February in a leap year.
    EXPECT_EQ((Date{2028, 1, 31}.plusMonths(1)), (Date{2028, 2, 29}));
    EXPECT_EQ((Date{2026, 1, 31}.plusMonths(-2)), (Date{2025, 11, 30}));
    // Month 257 would become 1 if it were squeezed into eight bits before being checked.
    for (const char* text : {"", "2026-02-29", "2026-257-01", "2026-03-05T25:00:00", "today"}) {
        EXPECT_FALSE(LocalTime::parse(text)) << text;
    }
}

TEST(Resources, AreFoundWithoutTheirExtension) {
    const TempFolder folder;
    folder.write("LevelData/Level_3.txt", "text");
    folder.write("Languages/German.json", "{}");
    const Resources files(folder.path());
    EXPECT_EQ(files.text("LevelData/Level_3"), "text");
    EXPECT_EQ(files.text("Languages/German"), "{}");
    // A folder is not a resource, even though its name matches exactly.
    EXPECT_FALSE(files.text("LevelData"));
}

TEST(Strings, ANumberKeepsToTheWordBesideIt) {
    // A no-break space. It binds a number to the word before it, or to the word after it when the
    // number comes first, so a line cannot break between them.
    const std::string glue = "\u00A0";
    const struct {
        std::string text, joined;
    } cases[] = {
        {"The daily challenge opens at level 11",
         "The daily challenge opens at level" + glue + "11"},
        {"11. seviyede açılır", "11." + glue + "seviyede açılır"},
        {"300 coins left for 2 skins", "300" + glue + "coins left for" + glue + "2 skins"},
        {"Battles unlock", "Battles unlock"},
        {"7", "7"},
        {" 7", " 7"},
    };
    for (const auto& [text, joined] : cases) {
        EXPECT_EQ(keepNumbersWithWords(text), joined) << text;
    }
}

TEST(CappedFile, StaysUnderItsCapAcrossLaunchesAndKeepsTheNewestLines) {
    const TempFolder folder;
    for (int line = 10; line < 50; ++line) {
        // A new object per line stands for a new launch, so the size has to be taken from the
        // file. A line is 3 bytes: three make 9, and a fourth would pass the cap of 10, so the
        // file moves to log.old and a new one begins.
        CappedFile(folder / "log", 10).append(std::to_string(line));
    }
    // Of 40 lines, 39 fill 13 files and the last one stands alone. Only the latest full file is
    // kept.
    EXPECT_EQ(readFile(folder / "log.old"), "46\n47\n48\n");
    EXPECT_EQ(readFile(folder / "log"), "49\n");
}

TEST(EventLog, WritesOneJsonLineWhateverTheText) {
    TestPlatform game;
    // Holds a line break and a byte that is not valid UTF-8. The first must be escaped to keep the
    // entry on one line; the second is replaced by U+FFFD.
    eventLog().append("analytics", "Renamed", {{"name", "two\nlines \xff"}});

    const std::string line = *readFile(eventLog().path());
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_EQ(nlohmann::json::parse(line)["parameters"]["name"], "two\nlines \uFFFD");
}

TEST(Device, ReadsLanguageAndCountryFromTheSettingOrElseTheSystem) {
    TestPlatform game;
    // Used only for the last case, where the setting is empty. The C locale names no language, so
    // it gives two empty texts and does not fall back to the system.
    const ScopedVariable system("LC_ALL", "pt_BR.UTF-8");
    const std::array<std::string, 3> cases[] = {
        {"de_DE", "de", "DE"}, {"sr_RS@latin", "sr", "RS"}, {"ja", "ja", ""}, {"C.UTF-8", "", ""},
        {"", "pt", "BR"},
    };
    for (const auto& [locale, language, country] : cases) {
        settings().set("locale=" + locale);
        EXPECT_EQ(device().language(), language);
        EXPECT_EQ(device().country(), country);
    }
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    TestPlatform game;
    EXPECT_FALSE(device().openUrl("file:///etc/passwd"));
    EXPECT_FALSE(device().openUrl("--help"));
    EXPECT_TRUE(device().openMail("a@example.com", "Hi & bye", "1\n2"));
    // An unescaped & would end the subject and start a new field. The list also shows that the two
    // refused addresses were not recorded.
    EXPECT_THAT(device().record().urls,
                ElementsAre("mailto:a@example.com?subject=Hi%20%26%20bye&body=1%0A2"));
}

TEST(Device, AnAppIsInstalledWhenItHasADesktopEntry) {
    TestPlatform game;
    game.folder.write("applications/com.example.chess.desktop", "");
    game.folder.write("outside.desktop", "");
    // The first folder does not exist, so the search has to go on to the second.
    const ScopedVariable folders("XDG_DATA_DIRS", "/nowhere:" + game.folder.path());
    EXPECT_TRUE(device().isInstalled("com.example.chess"));
    EXPECT_FALSE(device().isInstalled("com.example"));
    // Seen from the applications folder this path leads to a file that exists, so it must be
    // refused for its form.
    EXPECT_FALSE(device().isInstalled("../outside"));
}

TEST(SoundOut, HeadlessRecordsWhatIsHeardAndAMissingSoundIsAFault) {
    TestPlatform game;
    game.folder.write("Sounds/click.ogg", "");
    SoundOut sound(game.folder / "Sounds", true);
    // Two plays get different voices, but the one at volume 0 does not count as heard, which
    // leaves one entry below.
    EXPECT_NE(sound.play("click", 0.5f), sound.play("click", 0));
    EXPECT_EQ(sound.play("clack"), Voice::None);
    EXPECT_EQ(sound.takePlayed().size(), 1);
    EXPECT_EQ(faultCount(), 1);
}

TEST(Mixer, DecodesEveryShippedSoundAndDoesWithoutADevice) {
    TestPlatform game;
    std::map<std::string, std::string, std::less<>> files;
    for (const auto& entry : std::filesystem::directory_iterator(assetFolder() + "/Sounds")) {
        if (entry.path().extension() == ".ogg") {
            files[entry.path().stem()] = entry.path();
        }
    }
    ASSERT_FALSE(files.empty());
    {
        // The inner block ends the mixer and restores the variable before another driver is named.
        const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
        const auto mixer = Mixer::open(files);
        ASSERT_TRUE(mixer);
        for (const auto& [name, path] : files) {
            // A length above zero shows that the file was really decoded.
            EXPECT_GT(mixer->length(name), 0) << name;
        }
    }
    const ScopedVariable driver("SDL_AUDIODRIVER", "absent");
    // A machine without sound is an ordinary case: there is no mixer, and no fault is reported.
    EXPECT_FALSE(Mixer::open(files));
    EXPECT_EQ(faultCount(), 0);
}

} // namespace
} // namespace vialmix
