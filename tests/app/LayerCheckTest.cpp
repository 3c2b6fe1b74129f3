#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace vialmix {
namespace {

using testing::HasSubstr;

/// The include check of CI, run on a small tree that holds this project's table of layers.
class LayerCheckTest : public testing::Test {
protected:
    LayerCheckTest() {
        const std::string table = *readFile(VIALMIX_SOURCE_DIR "/docs/architecture.md");
        tree.write("docs/architecture.md", table);
        tree.write("src/core/Fine.h", "#include <vector>\n#include \"platform/Files.h\"\n");
    }

    /// The check's exit code; what it printed is left in `said`.
    int check() {
        const std::string line = fmt::format("bash '{}/.ci/layers' '{}' >'{}' 2>&1",
                                             VIALMIX_SOURCE_DIR, tree.path(), tree / "said");
        const int status = std::system(line.c_str());
        said = readFile(tree / "said").value_or("");
        return WEXITSTATUS(status);
    }

    TempFolder tree;
    std::string said;
};

TEST_F(LayerCheckTest, DownwardIncludesAndLibraryHeadersPass) {
    EXPECT_EQ(check(), 0) << said;
}

TEST_F(LayerCheckTest, AnUpwardIncludeFailsInEitherForm) {
    for (const char* include : {"#include \"ui/game/Game.h\"", "#include <ui/game/Game.h>",
                                "  #  include <app/Launch.h>"}) {
        tree.write("src/core/Up.cpp", fmt::format("#include <string>\n{}\n", include));
        EXPECT_EQ(check(), 1) << include;
        EXPECT_THAT(said, HasSubstr("src/core/Up.cpp:2: core/ may not include")) << include;
    }
}

} // namespace
} // namespace vialmix
