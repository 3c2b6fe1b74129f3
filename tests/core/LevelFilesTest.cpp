/*
 * Writes level files and number lists into a temporary folder and checks what the readers make of
 * them. A level is enciphered text that must pass several steps: Base64, padding, the list or
 * JSON, and the rules for colours and containers. A fault in any of these gives a result without a
 * level and an error that starts with the file's path. A damaged number list is instead counted as
 * a fault and read as empty.
 */
#include <gmock/gmock.h>

#include "core/state/LevelFiles.h"
#include "platform/Log.h"
#include "rules/LevelText.h"
#include "rules/SafetyUtils.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class LevelFilesTest : public testing::Test {
protected:
    static std::string enciphered(const std::string& text) {
        // Has to be the same password as the level_password setting below, or the files can't be
        // read back.
        return SafetyUtils::Encrypt(text, "password");
    }

    LevelResult read(const std::string& content) {
        folder.write("LevelData/Level_7.txt", content);
        return readLevelFile({kNormalLevels, 7});
    }

    // Declared before the platform, whose settings take the folder's path; members are built in
    // the order of their declaration.
    TempFolder folder;
    TestPlatform platform{
        {.resourcesDir = folder.path(), .overrides = {"level_password=password"}}};
};

TEST_F(LevelFilesTest, DeciphersWithThePasswordSetting) {
    const LevelResult result = read(enciphered("{1ids1:[3,3,0,0]}"));
    // Ends the test if there is no level, because the next line reads through it.
    ASSERT_TRUE(result.level) << result.error;
    EXPECT_THAT(result.level->ids, ElementsAre(3, 3, 0, 0));
}

TEST_F(LevelFilesTest, AnErrorNamesTheFileAndTheReason) {
    EXPECT_THAT(readLevelFile({kDailyLevels, 2}).error,
                StartsWith("C_Levels/C_Level_2.txt: the file is missing"));
    // The cases follow the steps of reading. 4294967297 is 2^32 + 1 and would become the valid
    // colour 1 if it were cut to 32 bits, so it must be refused. The hint path [1,2] fails because
    // four ids make one container.
    const std::pair<std::string, const char*> cases[] = {
        {"not*Base64", "bad Base64"},
        {"", "bad padding"},
        {SafetyUtils::Encrypt("[1,1,0,0]", "stranger"), "bad padding"},
        {enciphered(""), "list is missing"},
        {enciphered(R"({"ids":[1,1,0,0],"hintPath":[1,1])"), "bad JSON"},
        {enciphered(R"({"minSteps":1})"), "\"ids\" is missing"},
        {enciphered(R"({"ids":[4294967297,0,0,0]})"), "no usable integer"},
        {enciphered("[13,0,0,0]"), "colour 13 is outside"},
        {enciphered("[-1,0,0,0]"), "colour -1 is outside"},
        {enciphered("[2,2,2,2,2,0,0,0]"), "colour 2 has more than 4"},
        {enciphered("[]"), "0 containers"},
        {enciphered(oneListText(std::vector(17 * 4, 0))), "17 containers"},
        {enciphered(R"({"ids":[1,0,0,0],"hintPath":[1,2]})"), "names container 2"},
    };
    for (const auto& [content, reason] : cases) {
        const LevelResult result = read(content);
        EXPECT_FALSE(result.level) << reason;
        EXPECT_THAT(result.error, AllOf(StartsWith("LevelData/Level_7.txt: "), HasSubstr(reason)));
    }
}

TEST_F(LevelFilesTest, ADamagedListIsAFaultAndReadsAsEmpty) {
    folder.write("WhData.txt", "25,35\n");
    folder.write("threeData.txt", "1,two");
    // The number before the bad entry is dropped as well: the list is empty, not {1}.
    EXPECT_THAT(readNumberList("WhData"), ElementsAre(25, 35));
    EXPECT_THAT(readNumberList("threeData"), ElementsAre());
    EXPECT_EQ(faultCount(), 1);
}

} // namespace
} // namespace vialmix
