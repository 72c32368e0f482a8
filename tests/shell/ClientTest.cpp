#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar {
namespace {

using testing::HasSubstr;

/// Runs the built programs themselves.
class ClientTest : public testing::Test {
protected:
    ClientTest() { write("good.json", R"({"BASE_URL": "https://127.0.0.1:1/", "SERVER_IP": "127.0.0.1:1"})"); }

    void write(const char* name, const char* text) const { ASSERT_TRUE(writePrivateFile(folder.path() / name, text)); }
    std::string read(const char* name) const { return readFile(folder.path() / name).value_or(""); }

    /// The exit status. Standard error is left in the file "said".
    int run(std::string_view command) const {
        const auto line = fmt::format("cd '{}' && PATH='{}' {} --home . 2>said", folder.path().string(),
                                      programFolder().string(), command);
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
};

TEST_F(ClientTest, BadInputGetsOneLineThatSaysWhatToDo) {
    write("torn.json", R"({"BASE_URL": )");
    write("plain.json", R"({"BASE_URL": "http://a.test/", "SERVER_IP": "a.test"})");
    write("no-ca.json", R"({"BASE_URL": "https://a.test/", "SERVER_IP": "a.test", "CA_FILE": "none.pem"})");
    std::filesystem::create_directory(folder.path() / "bin");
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
        EXPECT_EQ(run(command), 1) << command;
        EXPECT_THAT(read("said"), HasSubstr(advice)) << command;
        EXPECT_EQ(std::ranges::count(read("said"), '\n'), 1) << read("said");
    }
}

TEST_F(ClientTest, ThePilotPlaysAScriptAndStopsAtTheFirstLineThatFails) {
    const auto* const pilot = "fennimar-pilot --config good.json --window 640x360 --platform android <script";
    write("script", "background\nforeground\nkey back\nsleep 0.1\nshot first.png");
    EXPECT_EQ(run(pilot), 0) << read("said");
    EXPECT_EQ(Bitmap::decode(read("first.png")).value_or(Bitmap()).size(), (Size{640, 360}));

    write("script", "sleep 0\nwait \"Nowhere\" 0.1\nshot second.png\n");
    EXPECT_EQ(run(pilot), 1);
    EXPECT_THAT(read("said"), HasSubstr("line 2: wait \"Nowhere\""));
    EXPECT_THAT(read("said"), HasSubstr("Texts on screen"));
    EXPECT_EQ(read("second.png"), "");
}

} // namespace
} // namespace fennimar
