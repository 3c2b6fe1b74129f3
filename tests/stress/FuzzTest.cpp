/*
 * Feeds damaged copies of sound files to the readers of levels, saves, promotion settings and
 * pictures. A reader may accept or refuse an input, but an exception that gets out of it fails the
 * round. Each test draws its damage from the seed of its round, and the shared loop adds the
 * offending input to the error. Saves and pictures are also checked for what the reader returns.
 */
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/services/promotion/PushCache.h"
#include "core/state/DataManager.h"
#include "core/state/NormalSave.h"
#include "fuzz/Readers.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SaveFiles.h"
#include "rules/LevelError.h"
#include "rules/LevelFolder.h"
#include "rules/LevelText.h"
#include "rules/SafetyUtils.h"
#include "stress/Garble.h"
#include "stress/Rounds.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

// Given to forEachRound as it stands, or divided where a test asks for fewer rounds.
constexpr int kUsualRounds = 20;
constexpr int kInputsPerRound = 100;
constexpr std::size_t kShownBytes = 400;

using Mangle = std::string (*)(std::string, Random&);

/// Hands `read` garbled copies of a sound input. Whatever it throws is a failure.
void fuzz(const std::string& sound, Random& dice,
          const std::function<void(const std::string&)>& read, Mangle mangle = garble) {
    // Each copy is mangled from the sound input again, so damage does not pile up from one copy to
    // the next.
    for (int count = 0; count < kInputsPerRound; ++count) {
        const std::string input = mangle(sound, dice);
        try {
            read(input);
        } catch (const std::exception& error) {
            // The message carries the start of the input in printable form, as the input itself
            // exists nowhere else. It is cut to 400 bytes, since a garbled file can be huge.
            throw std::runtime_error(
                fmt::format("{}, reading {}", error.what(),
                            testing::PrintToString(input.substr(0, kShownBytes))));
        }
    }
}

TEST(Fuzz, LevelFilesAreReadOrRefused) {
    const TestPlatform platform;
    const std::string& password = SafetyUtils::SecretKey();
    forEachRound(kUsualRounds, [&](std::uint64_t seed) {
        Random dice(seed);
        for (const LevelFolder& folder : {kNormalLevels, kBonusLevels, kBattleLevels}) {
            // Any level of the folder may serve as the sound input. A missing resource makes
            // value() throw, so the test cannot pass on nothing.
            const std::string file =
                resources().text(folder.path(dice.rangeInclusive(1, folder.lastLevel))).value();
            fuzz(file, dice, [&](const std::string& content) { readLevel(folder, content); });
            // Hardly a garbled file gets past the cipher, so garble the text under it too.
            if (folder.enciphered) {
                // The text is damaged first and enciphered afterwards. It therefore deciphers
                // cleanly, and the damage reaches the parser behind the cipher.
                fuzz(SafetyUtils::Decrypt(file, password), dice, [&](const std::string& text) {
                    readLevel(folder, SafetyUtils::Encrypt(text, password));
                });
            }
        }
        fuzz(resources().text("WhData").value(), dice, [](const std::string& text) {
            // LevelError is this parser's way to refuse a text. Other exceptions pass through to
            // fuzz and count as failures.
            try {
                parseNumberList(text);
            } catch (const LevelError&) {
            }
        });
    });
}

/// What is loaded from each garbled file must be within its ranges.
template <class Record>
void fuzzRecord(const std::string& fields, Random& dice) {
    const std::string name = recordName<Record>();
    // Doubled braces stand for single ones in the format, which gives an object with the record's
    // name as its one key and the fields inside. The damage can hit the name and the braces as
    // well as the values.
    fuzz(fmt::format(R"({{"{}":{{{}}}}})", name, fields), dice, [&](const std::string& content) {
        // A new folder for each input keeps out what an earlier one left. It is declared before
        // the platform and so outlives it.
        TempFolder folder;
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the platform starts.
        std::ofstream(folder / SaveFiles::fileName(name)) << content;
        const Platform platform(testOptions({}, folder));
        Record record = loadRecord<Record>();
        // A file that cannot be read at all must pass this as well, so whatever the record falls
        // back to has to lie within the ranges.
        require(withinRanges(record), "a value is out of its range");
    });
}

TEST(Fuzz, SaveFilesGiveARecordWithinItsRanges) {
    forEachRound(3, [](std::uint64_t seed) {
        Random dice(seed);
        // The samples name real fields with sound values, so that a changed number lands in a
        // field that is actually loaded.
        fuzzRecord<UserData>(R"("GiftPercent":0.5,"Coins":70,"Reviewed":true)", dice);
        fuzzRecord<SettingsData>(R"("Sound":false,"CurrentLanguage":3)", dice);
        fuzzRecord<ShopData>(
            R"("CurrentBackground":2,"pipeSkinDatas":{"1":{"id":1,"unlocked":true}},)"
            R"("backgroundDatas":{"2":{"id":2,"unlocked":true}})",
            dice);
        // The maps inside this record put damaged numbers into keys and nested records too.
        fuzzRecord<DailyChallengeData>(
            R"("Bronze":1,"monthsData":{"20263":{"Wins":5,"Crowns":2,"Trophies":1,"TotalDays":31}},)"
            R"("daysData":{"2026-03-05":{"Passed":1,"Unlocked":1,"Crown":0}})",
            dice);
        fuzzRecord<DailyChallengeSave>(
            R"("level":7,"undoCount":2,"ids":[1,2,0,0],"moves":[{"from":0,"to":1,"count":2}],)"
            R"("timeLeft":30,"maxMove":9)",
            dice);
    });
}

TEST(Fuzz, PromotionAnswersAreReadOrRefused) {
    const TestPlatform platform;
    const std::string server = PROMOTION_SAMPLE "/Loomhall/CrossPromote_Marl6/";
    // A quarter of the usual 20 rounds, so 5.
    forEachRound(kUsualRounds / 4, [&](std::uint64_t seed) {
        Random dice(seed);
        fuzz(readFile(server + "PushConfig").value(), dice, readPushConfig);
    });
}

TEST(Fuzz, OutsidePicturesAreReadOrRefused) {
    const TestPlatform platform;
    const std::string picture =
        readFile(PROMOTION_SAMPLE "/Loomhall/CrossPromote_Marl6/com.example.gems").value();
    forEachRound(kUsualRounds, [&](std::uint64_t seed) {
        Random dice(seed);
        const auto read = [](const std::string& bytes) {
            const pushCache::Template read = pushCache::readTemplate(bytes);
            // A picture that is turned down must say why; an empty result without a reason fails.
            require(read.picture || !read.whyNot.empty(), "a refusal gives no reason");
        };
        // The first run damages bytes anywhere, while the second aims at the lengths and borders
        // of chunks, which random damage seldom hits in a telling way.
        fuzz(picture, dice, read);
        fuzz(picture, dice, read, garblePng);
    });
}

} // namespace
} // namespace vialmix
