/*
 * Covers the way of a level from its stored form to playable data. Text in several shapes is
 * parsed into ids, an optional solution and a bonus time, and Init turns ids into pipes. The
 * folder tests map a level number to a file, and the cipher tests tie the stored form to openssl's
 * output.
 */
#include <gmock/gmock.h>

#include "rules/LevelError.h"
#include "rules/LevelFolder.h"
#include "rules/LevelText.h"
#include "rules/SafetyUtils.h"

namespace vialmix {
namespace {

using testing::ElementsAre;

TEST(LevelTextTest, ReadsEveryShape) {
    const std::string json = R"({"ids":[1,0,0,0,1,1,1,0],"minSteps":1,"hintPath":[2,1]})";
    EXPECT_EQ(levelJsonText(parseLevelText(json)), json);
    EXPECT_EQ(levelJsonText(parseLevelText("[1,0,0,0, 1,1,1,0] a [2,1]")), json);
    // The hint path counts tubes from 1 and the move from 0, so [2,1] becomes a move from 1 to 0.
    // Its count of 3 comes from the three units in the second group of four ids.
    EXPECT_THAT(parseLevelText(json).solution(), ElementsAre(Move(1, 0, 3)));
    EXPECT_THAT(parseLevelText(R"({ "name": "a", "ids": [2] })").ids, ElementsAre(2));

    const LevelData drawn = parseLevelText("{1ids1:[1,1,2,0]}\r\n");
    EXPECT_FALSE(drawn.hasSolution());
    // Cells hold the id less one, so 1,1,2,0 becomes 0,0,1 and -1 for the gap.
    EXPECT_THAT(drawn.bottleCells(), ElementsAre(ElementsAre(0, 0, 1, -1)));

    // The ninth number is no cell but the time, which leaves eight ids.
    const LevelData bonus = parseBonusText("{1ids1:[1,1,1,1,0,0,0,0,120]}");
    EXPECT_EQ(bonus.ids.size(), 8);
    EXPECT_EQ(bonus.bonusTime, 120);
}

TEST(LevelTextTest, NumberListsMayBeEmptyButTheirItemsMayNot) {
    EXPECT_THAT(parseNumberList("12, 37 ,105\r\n"), ElementsAre(12, 37, 105));
    EXPECT_THAT(parseNumberList("\n"), ElementsAre());
    // In turn: nothing after the last comma, nothing between two commas, a letter after the
    // number, and a number too large for an int.
    for (const char* text : {"1,", "1,,2", "1x", "99999999999"}) {
        EXPECT_THROW(parseNumberList(text), LevelError) << text;
    }
}

TEST(LevelDataTest, InitBuildsRunsTopFirstAndRecoloursEarlyLevels) {
    const auto pipes = [](int currentLevel, bool isBattle) {
        // The level is built anew for each call, because Init changes it. The two ids at the end
        // do not fill a group of four and give no pipe.
        LevelData level{.ids = {5, 2, 2, 0, 4, 0, 4, 0, 0, 0, 0, 0, 9, 9}};
        std::string text;
        for (const PipeData& pipe : level.Init(currentLevel, isBattle).pipeDatas) {
            text += pipe.ToString() + ' ';
        }
        EXPECT_EQ(level.pipeDatas[1].waterDatas.size(), 1) << "a gap does not split a run";
        return text;
    };
    EXPECT_EQ(pipes(4, false), "2,2,5, 4,4, 0 ");
    // Colours are renumbered in the order in which the ids first show them: 5, 2, 4 become 1, 2,
    // 3. This holds for normal level 5 but not 4, and for battle level 50 but not 51. Battles also
    // keep the order of the ids, where normal levels reverse it.
    EXPECT_EQ(pipes(5, false), "2,2,1, 3,3, 0 ");
    EXPECT_EQ(pipes(50, true), "1,2,2, 3,3, 0 ");
    EXPECT_EQ(pipes(51, true), "5,2,2, 4,4, 0 ");
}

TEST(LevelFolderTest, FoldsLevelNumbersIntoTheShippedFiles) {
    // Level 4 is the last from the first folder. Past 3000 the fold is no plain subtraction, as
    // 3001 leads to 501 rather than 1.
    const std::pair<int, const char*> cases[] = {
        {-5, "Levels/Level_1"},        {4, "Levels/Level_4"},
        {5, "LevelData/Level_5"},      {3000, "LevelData/Level_3000"},
        {3001, "LevelData/Level_501"}, {3500, "LevelData/Level_500"}};
    for (const auto& [level, path] : cases) {
        EXPECT_EQ(pipeLevelFile(level).path(), path);
    }
    EXPECT_EQ(bonusLevelFile(100).number, 100);
    EXPECT_EQ(bonusLevelFile(101).number, 1);
}

// The bytes are the output of:
//   key=$(printf tKawLqeB | iconv -t UTF-16LE | od -An -tx1 | tr -d ' ')
//   printf '{1ids1:[1,0,0,0,1,1,1,0]}' | openssl enc -aes-128-cbc -K $key -iv $key
TEST(SafetyUtilsTest, MatchesOpensslButForTheExchangedBytes) {
    // The text has 25 characters, which padding brings to two AES blocks of 16 bytes.
    SafetyUtils::Bytes bytes{0xb6, 0x54, 0x63, 0xc6, 0x54, 0x06, 0xa9, 0x41, 0x8c, 0x8a, 0x27,
                             0xf6, 0xe7, 0x7f, 0xa5, 0x91, 0xd1, 0xaf, 0x3b, 0x92, 0x9f, 0xc1,
                             0x7f, 0x7f, 0x99, 0x16, 0x52, 0xa8, 0x42, 0x92, 0xa2, 0xd4};
    // The stored form has its first byte and the last but one exchanged, so openssl's output must
    // be changed likewise before it can be read.
    std::swap(bytes[0], bytes[30]);
    const std::string text = "{1ids1:[1,0,0,0,1,1,1,0]}";
    const std::string stored = "olRjxlQGqUGMiif253+lkdGvO5KfwX9/mRZSqEKSttQ=";
    EXPECT_THAT(SafetyUtils::Decrypt(bytes, "tKawLqeB"), testing::ElementsAreArray(text));
    // A line end after the stored text is ignored.
    EXPECT_EQ(SafetyUtils::Decrypt(stored + "\r\n", "tKawLqeB"), text);
    EXPECT_EQ(SafetyUtils::Encrypt(text, "tKawLqeB"), stored);
}

TEST(SafetyUtilsTest, APasswordIsAnyEightCharacters) {
    // Characters count, not UTF-8 bytes: this password has eight characters in 14 bytes. Two bytes
    // each in UTF-16 make up the 16 bytes of an AES-128 key.
    EXPECT_EQ(SafetyUtils::Decrypt(SafetyUtils::Encrypt("größe", "пароль12"), "пароль12"), "größe");
    EXPECT_EQ(SafetyUtils::Encrypt("text", "short"), "");
    EXPECT_THROW(kNormalLevels.encode({}, ""), LevelError);
}

} // namespace
} // namespace vialmix
