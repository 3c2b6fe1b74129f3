#include <csignal>
#include <filesystem>
#include <iostream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/SaveFiles.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Sqlite.h"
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

TEST(Storage, TheEncryptedStoreShowsNothingAndNoticesTampering) {
    for (const char* tampering : {"UPDATE secret SET value = 'A' || substr(value, 1, 23)",
                                  "UPDATE secret SET value = '999999'",
                                  "UPDATE secret SET value = (SELECT value FROM secret AS other"
                                  " WHERE other.key > secret.key)"}) {
        TestPlatform game;
        secretStore().setInt("coin_count", 123456);
        secretStore().setInt("undo_count", 654321);
        game.quit();
        const std::string path = game.folder / "preferences.db";
        EXPECT_THAT(*readFile(path), Not(AnyOf(HasSubstr("_count"), HasSubstr("123456"))));
        Sqlite(path, Sqlite::Mode::ReadWrite).run(tampering);

        game.launch();

        EXPECT_EQ(secretStore().getInt("coin_count", -1), -1) << tampering;
        EXPECT_EQ(secretStore().getInt("undo_count", -1), -1) << tampering;
        EXPECT_THAT(*readFile(game.folder / "vialmix.log"), HasSubstr("tampered"));
    }
}

TEST(Storage, ADamagedFileIsSetAsideAndTheGameSaysSoAndGoesOn) {
    const struct {
        std::string file;
        size_t keptBytes;
        std::string tail;
        std::vector<int> left;
    } cases[] = {
        {"preferences.db", 0, std::string(5000, 'x'), {1, 0, 0, 1}},
        {"preferences.db", 5000, "", {1, 0, 0, 1}},
        {"preferences.key", 10, "", {1, 0, 0, 1}},
        {"Goods.es3", 12, "", {0, 1, 1, 1}},
        {"Goods.es3", 0, "", {0, 1, 1, 1}},
        {"Goods.es3", 0, R"({"Goods": {"number": "one"}})", {0, 1, 1, 1}},
    };
    for (const auto& [file, keptBytes, tail, left] : cases) {
        SCOPED_TRACE(file + " cut to " + std::to_string(keptBytes));
        TestPlatform game;
        buy(1);
        game.quit();
        const std::string damaged = readFile(game.folder / file)->substr(0, keptBytes) + tail;
        game.folder.write(file, damaged);
        game.folder.write(file + ".damaged-1", "an earlier one");

        game.launch();
        EXPECT_EQ(purchases(), left);
        EXPECT_THAT(game->takeNotices(), ElementsAre(testing::AnyOf(
                                             Notice{Notice::Kind::ProgressDamaged},
                                             Notice{Notice::Kind::SaveFileDamaged, "Goods.es3"})));

        buy(2);
        game.relaunch();
        EXPECT_THAT(purchases(), ElementsAre(2, 2, 2, 2));
        EXPECT_THAT(game->takeNotices(), IsEmpty());
        EXPECT_EQ(readFile(game.folder / file + ".damaged-1"), "an earlier one");
        EXPECT_EQ(readFile(game.folder / file + ".damaged-2"), damaged);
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

TEST(StorageDeathTest, AReadOnlyFolderIsStillRead) {
    TestPlatform game;
    buy(1);
    game.quit();
    for (const auto& entry : fs::directory_iterator(game.folder.path())) {
        fs::permissions(entry, fs::perms(0444));
    }
    fs::permissions(game.folder.path(), fs::perms(0555));

    const auto play = [&game] {
        constexpr uid_t kNobody = 65534;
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
