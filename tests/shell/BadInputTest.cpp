/*
 * Starts the built program with bad options, bad configuration files or an unfit environment, and
 * expects exit status 1 with a single line of advice on standard error. All files lie in a
 * temporary folder, which is also the working folder of each command.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/core/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar {
namespace {

using testing::HasSubstr;

TEST(BadInputTest, TheClientSaysInOneLineWhatToDoAndFails) {
    const TemporaryFolder folder;
    const auto write = [&](const char* name, const char* text) {
        // A failed ASSERT leaves only this lambda, so the test goes on but is still reported as
        // failed.
        ASSERT_TRUE(writePrivateFile(folder.path() / name, text));
    };
    write("good.json", R"({"BASE_URL": "https://a.test/", "SERVER_IP": "a.test"})");
    // Each bad file has one fault of its own, so that only one message fits it.
    write("torn.json", R"({"BASE_URL": )");
    write("plain.json", R"({"BASE_URL": "http://a.test/", "SERVER_IP": "a.test"})");
    write("no-ca.json", R"({"BASE_URL": "https://a.test/", "SERVER_IP": "a.test", "CA_FILE": "none.pem"})");
    std::filesystem::create_directory(folder.path() / "bin");
    // The copy stands alone, without the pictures that belong beside it.
    std::filesystem::copy(programFolder() / "fennimar", folder.path() / "bin");

    const std::pair<const char*, const char*> cases[] = {
        {"fennimar --frobnicate", "run with --help"},
        {"fennimar --window 800", "such as 1366x768"},
        {"fennimar --platform toaster", "desktop, android or ios"},
        {"fennimar --config none.json", "--config FILE"},
        {"fennimar --config torn.json", "torn.json: Is not a JSON object"},
        {"fennimar --config plain.json", "plain.json: Set BASE_URL"},
        {"fennimar --config no-ca.json", "Set CA_FILE"},
        {"bin/fennimar --config good.json", "pictures are missing"},
        {"SDL_VIDEODRIVER=x11 DISPLAY= fennimar --config good.json", "No display"},
        {"SDL_VIDEODRIVER=dummy fennimar --config good.json", "OpenGL ES 2 is not available"},
    };
    for (const auto& [command, advice] : cases) {
        // PATH holds only the program folder, so a bare name finds the built program, while
        // "bin/fennimar" has a slash and skips that search. Assignments at the start of a case
        // become part of its environment.
        const auto line = fmt::format("cd '{}' && PATH='{}' {} --home . 2>said", folder.path().string(),
                                      programFolder().string(), command);
        const int status = std::system(line.c_str());
        const std::string said = readFile(folder.path() / "said").value_or("");
        // The result of system() is a wait status that has to be unpacked; a crash must not pass
        // for an ordinary failure.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
        EXPECT_THAT(said, HasSubstr(advice)) << command;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

} // namespace
} // namespace fennimar
