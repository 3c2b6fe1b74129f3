#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/Preferences.h"
#include "platform/SaveFiles.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/StoreDatabase.h"
#include "platform/storage/WriteAheadLog.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

int savedNumber(const std::string& record) {
    int number = 0;
    saveFiles().load(record, [&](const nlohmann::json& json) { number = json.at("number"); });
    return number;
}

/// One frame that writes to every place, the wallet first.
void buy(int number) {
    saveFiles().save("Wallet", {{"number", number}}, SaveFiles::Kind::Wallet);
    secretStore().setInt("price", number);
    plainStore().setInt("skin", number);
    saveFiles().save("Goods", {{"number", number}});
    platform().commit();
}

/// In the order of writing.
std::vector<int> purchases() {
    return {savedNumber("Goods"), plainStore().getInt("skin"), secretStore().getInt("price"),
            savedNumber("Wallet")};
}

/// Leaves the process `bytes` of address space beyond what it uses, as a phone's memory would.
/// The sanitizers reserve far more than a phone has, and go without.
bool leaveAddressSpace([[maybe_unused]] rlim_t bytes) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#else
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlim_t room = bytes + pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit{room, room};
    return setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

/// While it lives, no file can grow past `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{bytes, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
        // The limit also stops the output of a test run that goes to a file.
        std::cerr.clear();
    }

private:
    sighandler_t oldHandler_;
    rlimit oldLimit_{};
};

TEST(Files, AReplacementLeavesEveryOtherFileOfTheFolderAlone) {
    // Promotion pictures are named after packages, and "com.example.gems.tmp" is one too.
    const TempFolder folder;
    const std::string path = folder / "com.example.gems";
    for (const std::string& name : {path, path + ".tmp", path + ".new"}) {
        ASSERT_FALSE(replaceFile(name, name));
    }
    ASSERT_FALSE(replaceFile(path, "again"));
    EXPECT_EQ(readFile(path), "again");
    EXPECT_EQ(readFile(path + ".tmp"), path + ".tmp");
    EXPECT_EQ(readFile(path + ".new"), path + ".new");
    EXPECT_FALSE(fs::exists(draftPath(path)));
}

TEST(Files, AReplacementWritesNothingWhereALinkUnderTheDraftsNameLeads) {
    const TempFolder folder;
    const TempFolder outside;
    const std::string path = folder / "preferences.key";
    const std::string elsewhere = outside / "precious";
    const std::string nowhere = outside / "made";
    for (const std::string& target : {elsewhere, nowhere}) {
        SCOPED_TRACE(target);
        outside.write("precious", "precious");
        fs::permissions(elsewhere, fs::perms(0644));
        fs::create_symlink(target, draftPath(path));

        ASSERT_FALSE(replaceFile(path, "secret", FileAccess::OwnerOnly));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(readFile(path), "secret");
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readFile(elsewhere), "precious");
        EXPECT_FALSE(fs::exists(nowhere));
        EXPECT_FALSE(fs::exists(fs::symlink_status(draftPath(path))));
    }
}

TEST(Storage, BothStoresSurviveARelaunchAndShareNothing) {
    TestPlatform game;
    for (Preferences* store : {&plainStore(), &secretStore()}) {
        store->setFloat("version", 1.8f);
        store->setText("name", "O'Neil; 水");
        store->setText("", "");
        store->setBool("sound", false);
        store->setInt("gone", 1);
    }
    secretStore().setInt("level", 12);
    game->commit();
    plainStore().remove("gone");
    secretStore().remove("gone");

    game.relaunch();

    for (Preferences* store : {&plainStore(), &secretStore()}) {
        EXPECT_EQ(store->getJson("version"), "1.8");
        EXPECT_EQ(store->getText("name"), "O'Neil; 水");
        EXPECT_EQ(store->getText("", "missing"), "");
        EXPECT_FALSE(store->getBool("sound", true));
        EXPECT_FALSE(store->has("gone"));
    }
    EXPECT_EQ(secretStore().getInt("level"), 12);
    EXPECT_FALSE(plainStore().has("level"));
}

TEST(Preferences, AValueThatIsNoIntReadsAsTheDefault) {
    Preferences store;
    for (const char* json : {"\"12\"", "1.5", "1e300", "4294967297", "[1]", "true", "null"}) {
        ASSERT_TRUE(store.putJson("coin", json));
        EXPECT_EQ(store.getInt("coin", 7), 7) << json;
    }
    EXPECT_FALSE(store.putJson("coin", "{"));
}

TEST(JsonText, NestingIsCountedOutsideStringsOnly) {
    const auto nested = [](int depth) {
        return std::string(depth, '[') + '1' + std::string(depth, ']');
    };
    const struct {
        std::string text;
        bool refused;
    } cases[] = {
        {nested(64), false},
        {nested(65), true},
        {R"(["[[[)" + nested(64) + R"("])", false},
        {R"(["\"[[[)" + nested(64) + R"("])", false},
        {R"(["\\",)" + nested(65) + "]", true},
    };
    for (const auto& [text, refused] : cases) {
        EXPECT_EQ(parseJsonText(text).is_discarded(), refused) << text;
    }
}

TEST(SaveFiles, ARecordOfAMegabyteOfMembersIsRead) {
    // A reader that looked over an object again as each member ends would take minutes.
    std::string members;
    for (int member = 0; member < 70'000; ++member) {
        members += fmt::format(R"("{}": {{"a": 1}}, )", member);
    }
    TestPlatform game;
    game.quit();
    game.folder.write("Goods.es3", R"({"Goods": {)" + members + R"("number": 5}})");
    ASSERT_GT(fs::file_size(game.folder / "Goods.es3"), 1'000'000);
    game.launch();
    EXPECT_EQ(savedNumber("Goods"), 5);
    EXPECT_THAT(game->takeNotices(), IsEmpty());
}

TEST(Storage, TheEncryptedStoreShowsNothingAndNoticesTampering) {
    const struct {
        const char* tampering;
        bool storeIsLost;
    } cases[] = {
        {"UPDATE secret SET value = 'A' || substr(value, 1, 23)", true},
        {"UPDATE secret SET value = '999999'", true},
        {"UPDATE secret SET value = (SELECT value FROM secret AS other WHERE other.key > "
         "secret.key)",
         true},
        {"UPDATE secret SET value = '999999' WHERE key = (SELECT min(key) FROM secret)", false},
    };
    for (const auto& [tampering, storeIsLost] : cases) {
        SCOPED_TRACE(tampering);
        TestPlatform game;
        secretStore().setInt("coin_count", 123456);
        secretStore().setInt("undo_count", 654321);
        game.quit();
        const std::string path = game.folder / "preferences.db";
        EXPECT_THAT(*readFile(path), Not(AnyOf(HasSubstr("_count"), HasSubstr("123456"))));
        Sqlite(path, Sqlite::Mode::ReadWrite).run(tampering);

        game.launch();

        const int kept = (secretStore().getInt("coin_count", -1) == 123456) +
                         (secretStore().getInt("undo_count", -1) == 654321);
        EXPECT_EQ(kept, storeIsLost ? 0 : 1);
        EXPECT_THAT(*readFile(game.folder / "vialmix.log"), HasSubstr("tampered"));
        // A lost store is damage; an entry lost alone is a fault of that entry.
        EXPECT_EQ(game->takeNotices().size(), storeIsLost ? 1 : 0);
        EXPECT_EQ(fs::exists(game.folder / "preferences.db.damaged-1"), storeIsLost);
    }
}

using Spoil = std::function<void(const std::string& path)>;

Spoil rewritten(const std::function<void(std::string&)>& change) {
    return [change](const std::string& path) {
        std::string content = readFile(path).value();
        change(content);
        ASSERT_FALSE(replaceFile(path, content));
    };
}

Spoil cutTo(size_t keptBytes, const std::string& tail = "") {
    return rewritten([=](std::string& content) { content = content.substr(0, keptBytes) + tail; });
}

Spoil flipped(size_t at) {
    return rewritten([=](std::string& content) { content.at(at) ^= 1; });
}

Spoil replacedBy(fs::file_type type) {
    return [type](const std::string& path) {
        fs::remove(path);
        if (type == fs::file_type::directory) {
            fs::create_directory(path);
        } else {
            ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
        }
    };
}

/// The file is moved out of the data folder, and a link to it takes its place.
void linkedFromOutside(const std::string& path) {
    static const TempFolder outside;
    const std::string moved = outside / fs::path(path).filename().string();
    fs::rename(path, moved);
    fs::create_symlink(moved, path);
}

void removed(const std::string& path) {
    fs::remove(path);
}

/// Blanks after its end, which a JSON reader skips.
Spoil paddedTo(size_t bytes) {
    return rewritten([=](std::string& content) { content.resize(bytes, ' '); });
}

/// Zeros after its end, which take no room on the disk.
Spoil grownTo(std::uintmax_t bytes) {
    return [bytes](const std::string& path) { fs::resize_file(path, bytes); };
}

/// What a test can tell of what is at the path.
std::pair<fs::file_type, std::optional<std::string>> found(const std::string& path) {
    return {fs::symlink_status(path).type(), readFile(path)};
}

std::string lastSetAside(const std::string& path) {
    std::string last;
    for (int number = 1; fs::exists(path + ".damaged-" + std::to_string(number)); ++number) {
        last = path + ".damaged-" + std::to_string(number);
    }
    return last;
}

/// Buys in a process of its own that is killed once the purchase is on the disk, so that the
/// database's write-ahead log is left as a kill leaves it.
void buyAndGetKilled(TestPlatform& game, int number) {
    game.quit();
    const pid_t child = fork();
    if (child == 0) {
        game.launch();
        buy(number);
        game->flush();
        // A transaction after it, or damage to it could not be told from a torn last one.
        plainStore().setBool("bought", true);
        platform().commit();
        game->flush();
        kill(getpid(), SIGKILL);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(game.folder / "preferences.db-wal"));
}

/// Buys 1, and quits, or is killed with the write-ahead log as a kill leaves it.
void buyAndQuit(TestPlatform& game, bool killed) {
    if (killed) {
        buyAndGetKilled(game, 1);
    } else {
        buy(1);
        game.quit();
    }
}

TEST(Storage, ADamagedFileIsSetAsideAndTheGameSaysSoAndGoesOn) {
    const std::vector<std::string> storeFiles = {"preferences.db", "preferences.db-wal",
                                                 "preferences.key"};
    constexpr size_t kFirstFramesPage = 32 + 24;
    const struct {
        std::string file;
        Spoil spoil;
        bool killed;
        std::vector<int> left;
    } cases[] = {
        {"preferences.db", cutTo(0, std::string(5000, 'x')), false, {1, 0, 0, 1}},
        {"preferences.db", cutTo(5000), false, {1, 0, 0, 1}},
        {"preferences.db", cutTo(1), false, {1, 0, 0, 1}},
        {"preferences.db", cutTo(0), false, {1, 0, 0, 1}},
        {"preferences.db", replacedBy(fs::file_type::directory), false, {1, 0, 0, 1}},
        // The library would apply the log left behind to the next database made.
        {"preferences.db", removed, true, {1, 0, 0, 1}},
        {"preferences.db-wal", flipped(20), true, {1, 0, 0, 1}},
        {"preferences.db-wal", flipped(kFirstFramesPage + 100), true, {1, 0, 0, 1}},
        {"preferences.db-wal", grownTo(StoreDatabase::kLargestLog + 1), true, {1, 0, 0, 1}},
        // The plain store needs no key, and is kept.
        {"preferences.key", cutTo(10), false, {1, 1, 0, 1}},
        {"preferences.key", flipped(0), false, {1, 1, 0, 1}},
        {"preferences.key", removed, true, {1, 1, 0, 1}},
        {"Goods.es3", cutTo(12), false, {0, 1, 1, 1}},
        {"Goods.es3", cutTo(0), false, {0, 1, 1, 1}},
        {"Goods.es3", cutTo(0, R"({"Goods": {"number": "one"}})"), false, {0, 1, 1, 1}},
        {"Goods.es3", replacedBy(fs::file_type::fifo), false, {0, 1, 1, 1}},
        {"Goods.es3", paddedTo(SaveFiles::kLargestRecord + 1), false, {0, 1, 1, 1}},
        {"vialmix.log", replacedBy(fs::file_type::fifo), false, {1, 1, 1, 1}},
        {"vialmix.log", replacedBy(fs::file_type::directory), false, {1, 1, 1, 1}},
        {"events.jsonl", replacedBy(fs::file_type::fifo), false, {1, 1, 1, 1}},
        // What is set aside must be as it was found: nothing may be written through a link.
        {"preferences.db", linkedFromOutside, false, {1, 0, 0, 1}},
        {"preferences.db-wal", linkedFromOutside, true, {1, 0, 0, 1}},
        {"vialmix.log", linkedFromOutside, false, {1, 1, 1, 1}},
        {"events.jsonl", linkedFromOutside, false, {1, 1, 1, 1}},
    };
    int number = 0;
    for (const auto& [file, spoil, killed, left] : cases) {
        SCOPED_TRACE(file + " in case " + std::to_string(number++));
        TestPlatform game;
        buyAndQuit(game, killed);
        spoil(game.folder / file);
        game.folder.write(file + ".damaged-1", "an earlier one");
        std::map<std::string, decltype(found(""))> before;
        for (const std::string& name :
             file.starts_with("preferences.") ? storeFiles : std::vector{file}) {
            if (fs::exists(fs::symlink_status(game.folder / name))) {
                before[name] = found(game.folder / name);
            }
        }

        game.launch();
        EXPECT_EQ(purchases(), left);
        EXPECT_THAT(game->takeNotices(),
                    ElementsAre(testing::AnyOf(Notice{Notice::Kind::ProgressDamaged},
                                               Notice{Notice::Kind::SaveFileDamaged, file})));

        buy(2);
        game.relaunch();
        EXPECT_THAT(purchases(), ElementsAre(2, 2, 2, 2));
        EXPECT_THAT(game->takeNotices(), IsEmpty());
        EXPECT_EQ(readFile(game.folder / file + ".damaged-1"), "an earlier one");
        // Set aside together, as they were found, and nothing else.
        for (const auto& [name, wasFound] : before) {
            EXPECT_EQ(found(lastSetAside(game.folder / name)), wasFound) << name;
        }
        for (const std::string& name : storeFiles) {
            if (!before.contains(name) && name != file) {
                EXPECT_EQ(lastSetAside(game.folder / name), "") << name;
            }
        }
    }
}

/// What a power cut can leave of a log's header as the log is made or started over: nothing, or
/// a header without its sum.
std::vector<std::string> unfinishedLogHeaders() {
    const std::string wellFormed("\x37\x7f\x06\x82\x00\x2d\xe2\x18\x00\x00\x10\x00", 12);
    return {std::string(32, '\0'), std::string(32, '\xa5'),
            wellFormed + std::string("\0\0\0\x01\x12\x34\x56\x78\x9a\xbc\xde\xf0", 12) +
                std::string(8, '\0')};
}

TEST(Storage, ALogWhoseHeaderDoesNotCheckOutHoldsNothingAndIsNoDamage) {
    for (const std::string& header : unfinishedLogHeaders()) {
        SCOPED_TRACE(testing::PrintToString(header));
        TestPlatform game;
        buy(1);
        game.quit();
        ASSERT_FALSE(fs::exists(game.folder / "preferences.db-wal"));
        game.folder.write("preferences.db-wal", header);

        game.launch();
        EXPECT_THAT(purchases(), ElementsAre(1, 1, 1, 1));
        EXPECT_THAT(game->takeNotices(), IsEmpty());
        buy(2);
        game.relaunch();
        EXPECT_THAT(purchases(), ElementsAre(2, 2, 2, 2));
        for (const char* name : {"preferences.db-wal", "preferences.db", "preferences.key"}) {
            EXPECT_EQ(lastSetAside(game.folder / name), "") << name;
        }
    }
}

TEST(Storage, ASetAsideThatAKillCutShortIsFinished) {
    // The new database is made whole under the draft name before anything is moved aside.
    const auto leaveDraft = [](const std::string& draft) {
        Sqlite database(draft, Sqlite::Mode::ReadWrite);
        for (const char* table : {"plain", "secret"}) {
            database.run(std::string("CREATE TABLE ") + table +
                         " (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID");
        }
        database.run("INSERT INTO plain VALUES ('skin', '1')");
    };
    const struct {
        std::vector<std::string> movedAside;
        bool told;
    } cases[] = {
        {{"preferences.db-wal"}, true},
        // The launch that moved the database has told.
        {{"preferences.db-wal", "preferences.db"}, false},
        {{"preferences.db-wal", "preferences.db", "preferences.key"}, false},
    };
    for (const auto& [movedAside, told] : cases) {
        SCOPED_TRACE(testing::PrintToString(movedAside));
        TestPlatform game;
        buyAndGetKilled(game, 1);
        leaveDraft(draftPath(game.folder / "preferences.db"));
        for (const std::string& name : movedAside) {
            ASSERT_TRUE(moveAside(game.folder / name));
        }

        game.launch();
        EXPECT_THAT(purchases(), ElementsAre(1, 1, 0, 1));
        EXPECT_EQ(game->takeNotices().size(), told ? 1 : 0);
        for (const char* name : {"preferences.db-wal", "preferences.db", "preferences.key"}) {
            EXPECT_EQ(lastSetAside(game.folder / name), game.folder / name + ".damaged-1");
        }
        buy(2);
        game.relaunch();
        EXPECT_THAT(purchases(), ElementsAre(2, 2, 2, 2));
        EXPECT_FALSE(fs::exists(draftPath(game.folder / "preferences.db")));
    }
}

TEST(WriteAheadLog, WhatAKillLeavesIsNoDamageButAFlippedByteIs) {
    // Small checkpoints make the log start over many times, each time over an older and longer
    // one, as it does in a long game.
    const TempFolder folder;
    Sqlite database(folder / "test.db", Sqlite::Mode::ReadWrite);
    for (const char* setting : {"locking_mode = EXCLUSIVE", "journal_mode = WAL",
                                "synchronous = OFF", "wal_autocheckpoint = 7"}) {
        database.run(std::string("PRAGMA ") + setting);
    }
    database.run("CREATE TABLE rows (value TEXT)");
    for (int row = 0; row < 300; ++row) {
        const std::string value(1000 + row * 37 % 9000, 'v');
        database.run("INSERT INTO rows VALUES (?)", {value});
    }
    // What the disk holds while the connection is open is what a kill leaves.
    const std::string log = readFile(folder / "test.db-wal").value();

    EXPECT_FALSE(writeAheadLogIsDamaged(log));
    EXPECT_FALSE(writeAheadLogIsDamaged(""));
    for (const size_t flipped : {0, 20, 32 + 24 + 100}) {
        std::string damaged = log;
        damaged[flipped] ^= 1;
        EXPECT_TRUE(writeAheadLogIsDamaged(damaged)) << flipped;
    }

    // The library takes a log whose header does not check out for an empty one, also when the
    // frames of an earlier generation follow the header that a power cut tore as it was written
    // anew. Such a log is damaged only when its frames run on from the header.
    std::vector<std::string> holdingNothing = unfinishedLogHeaders();
    holdingNothing.push_back(log.substr(0, 31));
    for (const std::string& header : unfinishedLogHeaders()) {
        holdingNothing.push_back(header + log.substr(32));
    }
    for (const std::string& unfinished : holdingNothing) {
        EXPECT_FALSE(writeAheadLogIsDamaged(unfinished)) << unfinished.size();
    }
}

/// What is on the disk while the game's own connection is open.
std::string logWhileOpen(const std::string& database, const std::function<void(Sqlite&)>& write) {
    Sqlite open(database, Sqlite::Mode::ReadWrite);
    for (const char* setting :
         {"locking_mode = EXCLUSIVE", "journal_mode = WAL", "synchronous = FULL"}) {
        open.run(std::string("PRAGMA ") + setting);
    }
    write(open);
    return readFile(database + "-wal").value();
}

TEST(WriteAheadLog, NeitherKillsNorATornCommitLeaveDamage) {
    constexpr size_t kHeaderBytes = 32;
    const TempFolder folder;
    const std::string first = folder / "first.db";
    const std::string second = folder / "second.db";
    // After a checkpoint the log starts over, and keeps its salts from then on; a transaction of
    // a long row takes many frames.
    const std::string longTransaction = logWhileOpen(first, [&](Sqlite& database) {
        database.run("CREATE TABLE rows (value TEXT)");
        database.run("PRAGMA wal_checkpoint");
        ASSERT_FALSE(replaceFile(second, readFile(first).value()));
        database.run("INSERT INTO rows VALUES (?)", {std::string(20000, 'l')});
    });
    const size_t frameBytes = 24 + 4096;
    ASSERT_EQ((longTransaction.size() - kHeaderBytes) % frameBytes, 0);
    const size_t frames = (longTransaction.size() - kHeaderBytes) / frameBytes;
    ASSERT_GE(frames, 4);

    // A kill before its last frame, then a shorter transaction over its start, then a kill.
    const std::string unfinished = longTransaction.substr(0, longTransaction.size() - frameBytes);
    ASSERT_FALSE(replaceFile(second + "-wal", unfinished));
    const std::string overwritten = logWhileOpen(
        second, [](Sqlite& database) { database.run("INSERT INTO rows VALUES ('s')"); });
    ASSERT_EQ(overwritten.size(), unfinished.size());
    ASSERT_EQ(overwritten.substr(16, 8), longTransaction.substr(16, 8));

    // A power cut tore a frame of a transaction that was never reported as written.
    std::string torn = longTransaction;
    torn.replace(kHeaderBytes + frameBytes + 24 + 2000, 2096, 2096, '\0');

    for (const std::string& log : {unfinished, overwritten, torn}) {
        EXPECT_FALSE(writeAheadLogIsDamaged(log));
    }
}

TEST(Storage, AFullDiskGivesOneMessageKeepsTheOldDataAndIsCaughtUpWith) {
    TestPlatform game;
    buy(1);
    game.relaunch();
    {
        const FullDisk full(0);
        for (const int number : {2, 3}) {
            buy(number);
            game->flush();
        }
        EXPECT_THAT(game->takeNotices(), ElementsAre(Notice{Notice::Kind::CannotSave}));
        game.relaunch();
        EXPECT_THAT(purchases(), ElementsAre(1, 1, 1, 1));
        buy(4);
        game->flush();
    }
    game.relaunch();
    EXPECT_THAT(purchases(), ElementsAre(4, 4, 4, 4));
}

TEST(Storage, ALongGameNeedsLittleMoreRoomThanOneTransaction) {
    TestPlatform game;
    buy(1);
    game.relaunch();
    {
        // Room for a few pages of the log, which a log that grows with each purchase outgrows.
        const FullDisk roomForAFewPages(40 * 1024);
        for (int number = 2; number <= 40; ++number) {
            buy(number);
            game->flush();
        }
        EXPECT_THAT(game->takeNotices(), IsEmpty());
    }
    game.relaunch();
    EXPECT_THAT(purchases(), ElementsAre(40, 40, 40, 40));
}

TEST(Storage, TheWalletIsNotWrittenWhenTheStoresCannotBe) {
    TestPlatform game;
    buy(1);
    game.relaunch();
    {
        const FullDisk roomForSaveFilesOnly(1000);
        buy(2);
        game.quit();
    }
    game.launch();
    EXPECT_THAT(purchases(), ElementsAre(2, 1, 1, 1));
}

/// A user for whom the modes of files hold, unlike root.
constexpr uid_t kNobody = 65534;

TEST(StorageDeathTest, AReadOnlyFolderIsStillRead) {
    TestPlatform game;
    buy(1);
    game.quit();
    for (const auto& entry : fs::directory_iterator(game.folder.path())) {
        fs::permissions(entry, fs::perms(0444));
    }
    fs::permissions(game.folder.path(), fs::perms(0555));

    const auto play = [&game] {
        if (getuid() == 0 && setuid(kNobody) != 0) {
            _exit(2);
        }
        game.launch();
        const bool intact = purchases() == std::vector{1, 1, 1, 1};
        buy(2);
        game.quit();
        _exit(intact ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "cannot be saved");
    fs::permissions(game.folder.path(), fs::perms::owner_all);
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST(StorageDeathTest, AFileThatCannotBeReadStopsTheGameAndKeepsEverything) {
    const struct {
        std::string file;
        bool killed;
    } cases[] = {
        {"preferences.db", false},
        {"preferences.db-wal", true},
        {"preferences.key", false},
        {"Goods.es3", false},
    };
    for (const auto& [file, killed] : cases) {
        SCOPED_TRACE(file);
        TestPlatform game;
        buyAndQuit(game, killed);
        if (getuid() == 0) {
            for (const auto& entry : fs::directory_iterator(game.folder.path())) {
                ASSERT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
            }
            ASSERT_EQ(chown(game.folder.path().c_str(), kNobody, kNobody), 0);
        }
        fs::permissions(game.folder / file, fs::perms::none);
        const std::set<std::string> before = namesIn(game.folder.path());

        const auto launch = [&game] {
            if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                _exit(2);
            }
            try {
                game.launch();
            } catch (const std::runtime_error& error) {
                std::cerr << error.what() << '\n';
                _exit(0);
            }
            _exit(1);
        };
        EXPECT_EXIT(launch(), testing::ExitedWithCode(0), "cannot read .*/" + file + ": ");
        EXPECT_EQ(namesIn(game.folder.path()), before);

        // Once the file can be read again, the game goes on from it.
        fs::permissions(game.folder / file, fs::perms::owner_read | fs::perms::owner_write);
        game.launch();
        EXPECT_THAT(purchases(), ElementsAre(1, 1, 1, 1));
        EXPECT_THAT(game->takeNotices(), IsEmpty());
    }
}

TEST(StorageDeathTest, ADatabaseLargerThanTheMemoryIsReadAsThePagesItNames) {
    TestPlatform game;
    buy(1);
    game.quit();
    constexpr std::uintmax_t kGrown = std::uintmax_t{4} << 30;
    fs::resize_file(game.folder / "preferences.db", kGrown);

    const auto play = [&game] {
        if (!leaveAddressSpace(rlim_t{2} << 30)) {
            _exit(2);
        }
        game.launch();
        _exit(purchases() == std::vector{1, 1, 1, 1} ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(fs::file_size(game.folder / "preferences.db"), kGrown);
}

TEST(Storage, AFolderWhosePathIsTooLongForTheStoresIsRefusedAtTheStart) {
    TestPlatform game;
    game.quit();
    std::string longest = game.folder.path();
    constexpr size_t kLongestName = 200;
    for (size_t left; (left = StoreDatabase::longestFolderPath() - longest.size()) > 0;) {
        // Each name takes one character for its "/", and none may be empty.
        const size_t name = std::min(kLongestName, left - 1) - (left - kLongestName == 2);
        longest += '/' + std::string(name, 'n');
    }
    game.options.dataDir = longest;
    game.launch();
    buy(1);
    game.relaunch();
    EXPECT_THAT(purchases(), ElementsAre(1, 1, 1, 1));
    game.quit();

    game.options.dataDir = longest + 'n';
    EXPECT_THAT([&] { game.launch(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("too long")));
    EXPECT_FALSE(fs::exists(game.options.dataDir));

    // Measured as the library measures it, with ".." gone and links followed.
    game.options.dataDir = longest + "/n/..";
    game.launch();
    EXPECT_THAT(purchases(), ElementsAre(1, 1, 1, 1));
    game.quit();
    fs::create_directory(longest + 'n');
    fs::create_directory_symlink(longest + 'n', game.folder / "link");
    game.options.dataDir = game.folder / "link";
    EXPECT_THAT([&] { game.launch(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("too long")));
}

TEST(Storage, AFolderReachedThroughALinkKeepsTheStores) {
    // The database is opened without following links, but the folder's own path may hold one.
    TestPlatform game;
    game.quit();
    const TempFolder links;
    fs::create_directory_symlink(game.folder.path(), links / "data");
    game.options.dataDir = links / "data";
    game.launch();
    buy(1);
    game.relaunch();
    EXPECT_THAT(purchases(), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(game->takeNotices(), IsEmpty());
}

TEST(Storage, ASecondGameOnTheSameFolderIsRefused) {
    TestPlatform game;
    EXPECT_THAT([&] { DataFolder second(game.folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
}

/// Buys without end in a process of its own, and writes a byte to `report` for each purchase that
/// is on the disk.
pid_t startBuying(TestPlatform& game, int report) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    game.launch();
    for (int number = savedNumber("Wallet") + 1;; ++number) {
        buy(number);
        game->flush();
        if (write(report, "+", 1) != 1) {
            _exit(1);
        }
    }
}

TEST(Storage, AKillBetweenWritesNeverLeavesAPriceWithoutItsGoods) {
    TestPlatform game;
    int finished = 0;
    for (int round = 0; round < 40; ++round) {
        game.quit();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = startBuying(game, ends[1]);
        ASSERT_GT(child, 0);
        close(ends[1]);
        char mark = 0;
        ASSERT_EQ(read(ends[0], &mark, 1), 1);
        usleep(round * 137);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);

        game.launch();
        const std::vector<int> found = purchases();
        EXPECT_TRUE(std::ranges::is_sorted(found, std::greater())) << testing::PrintToString(found);
        EXPECT_EQ(found[1], found[2]);
        EXPECT_GT(found[3], finished);
        EXPECT_THAT(game->takeNotices(), IsEmpty());
        finished = found[3];
    }
}

} // namespace
} // namespace vialmix
