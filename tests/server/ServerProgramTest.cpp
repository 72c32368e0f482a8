/*
 * Checks the command line of the server program by running the built binary through a shell in a
 * temporary folder and judging its exit status and the two files that catch its output.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/core/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

/// Runs the built server itself, as a user types it.
class ServerProgramTest : public testing::Test {
protected:
    /// The exit status. Standard output is left in the file "told", and standard error in "said".
    int run(std::string_view options) const {
        // The cd comes first, so the relative `data`, `told` and `said` all land in the temporary
        // folder.
        const auto line = fmt::format("cd '{}' && '{}' {} >told 2>said", folder.path().string(),
                                      (programFolder() / "fennimar-server").string(), options);
        const int status = std::system(line.c_str());
        // -1 stands for a shell that did not exit by itself, which no expected status equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that cannot be read counts as empty.
    std::string read(const char* name) const { return readFile(folder.path() / name).value_or(""); }

    TemporaryFolder folder;
};

TEST_F(ServerProgramTest, ABadOptionGetsOneLineThatNamesTheProgramAndTheOption) {
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "not expected: --bogus"},
        {"--data data --bogus", "not expected: --bogus"},
        {"", "--data DIR is required"},
        {"--data", "--data"},
        {"--data data --listen nowhere:99999", "--listen takes an address and a port"},
        {"--data data --listen 192.0.2.1:0", "Cannot listen on 192.0.2.1:0"},
        {"--data data --seed many", "--seed"},
        {"--data data --speed 0", "--speed"},
        {"--data data surplus", "surplus"},
    };
    for (const auto& [options, advice] : cases) {
        EXPECT_EQ(run(options), 1) << options;
        EXPECT_THAT(read("said"), StartsWith("fennimar-server: ")) << options;
        EXPECT_THAT(read("said"), HasSubstr(advice)) << options;
        // Exactly one line end: the advice must not be followed by a usage text.
        EXPECT_EQ(std::ranges::count(read("said"), '\n'), 1) << read("said");
    }
    // Checked once after all the cases, six of which name `data` as the folder: a refused command
    // must not have created it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
}

TEST_F(ServerProgramTest, ItAnswersVersionAndHelp) {
    EXPECT_EQ(run("--version"), 0);
    EXPECT_THAT(read("told"), MatchesRegex(R"(fennimar-server [0-9]+\.[0-9]+\.[0-9]+
)"));
    EXPECT_EQ(run("--help"), 0);
    EXPECT_THAT(read("told"), HasSubstr("--listen ADDRESS:PORT"));
}

} // namespace
} // namespace fennimar
