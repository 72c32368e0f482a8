/*
 * Starts the built game and its pilot as separate processes and judges them by exit status, output
 * and the files they leave. Short commands go through run(), which waits for their end; the test
 * with two games spawns the first one itself, because it has to keep running meanwhile. Everything
 * happens in a temporary folder, and each call of run() overwrites "told" and "said", so they must
 * be checked before the next one.
 */
#include <csignal>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <spawn.h>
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
    // The address is port 1 of this machine, so no outside server is contacted.
    ClientTest() { write("good.json", R"({"BASE_URL": "https://127.0.0.1:1/", "SERVER_IP": "127.0.0.1:1"})"); }

    // ASSERT needs a function that returns nothing, which is why the constructor can use it only
    // through this one. Failing ends this method, not the test.
    void write(const char* name, const char* text) const { ASSERT_TRUE(writePrivateFile(folder.path() / name, text)); }
    // A file that does not exist reads as empty, so a caller may poll for it before it is created.
    std::string read(const char* name) const { return readFile(folder.path() / name).value_or(""); }

    /// The exit status. Standard output is left in the file "told" and standard error in "said". Without a display,
    /// because a failure to start is also shown in a box there, and a test would wait for somebody to close it.
    int run(std::string_view command) const {
        // The empty display variables stand before the command, so a case that sets its own values
        // still wins.
        const auto line = fmt::format("cd '{}' && PATH='{}' DISPLAY= WAYLAND_DISPLAY= {} --home . >told 2>said",
                                      folder.path().string(), programFolder().string(), command);
        const int status = std::system(line.c_str());
        // A shell ended by a signal has no exit status; -1 equals none that a test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Whether the file comes to hold the text within the time.
    bool awaitText(const char* name, std::string_view text, double seconds = 30) const {
        // The steady clock keeps the limit right when the system time is changed.
        for (auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
            if (read(name).find(text) != std::string::npos) return true;
        }
        return false;
    }

    TemporaryFolder folder;
};

TEST_F(ClientTest, BadInputGetsOneLineThatSaysWhatToDo) {
    write("torn.json", R"({"BASE_URL": )");
    write("plain.json", R"({"BASE_URL": "http://a.test/", "SERVER_IP": "a.test"})");
    write("no-ca.json", R"({"BASE_URL": "https://a.test/", "SERVER_IP": "a.test", "CA_FILE": "none.pem"})");
    std::filesystem::create_directory(folder.path() / "bin");
    // Copied without its pictures, to provoke the message about them.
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

TEST_F(ClientTest, ItAnswersVersion) {
    EXPECT_EQ(run("fennimar --version"), 0);
    // The expression has to match the whole output, so the line break inside the literal demands
    // exactly one line with its end.
    EXPECT_THAT(read("told"), testing::MatchesRegex(R"(fennimar [0-9]+\.[0-9]+\.[0-9]+
)"));
}

TEST_F(ClientTest, ASecondStartHandsItsLinkToTheRunningGameAndEnds) {
    // With exec the game takes the place of the shell, so the process id from the spawn is its own
    // and the signal below reaches it. Its errors go to "first", which run() does not overwrite.
    const auto command = fmt::format(
        "cd '{}' && FENNIMAR_TRACE=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec "
        "'{}' --config good.json --home . --window 640x360 2>first",
        folder.path().string(), (programFolder() / "fennimar").string());
    // The list must end with a null pointer. The cast below only satisfies the signature; the
    // strings are not changed.
    const char* const shell[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t game = 0;
    ASSERT_EQ(::posix_spawn(&game, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(shell), environ), 0);
    // The first game has to be up before the second start, which might otherwise find no game to
    // hand its link to.
    ASSERT_TRUE(awaitText("first", "Main: screen")) << read("first");

    // The full path is needed because PATH holds only the program folder. If the second start kept
    // running, timeout would end it after 60 seconds with a status other than 0.
    EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen /usr/bin/timeout 60 fennimar 'fennimar://?luckycode=ABC'"), 0)
        << read("said");
    EXPECT_THAT(read("told"), HasSubstr("already running"));
    EXPECT_TRUE(awaitText("first", "_invokeArgs[luckycode] = 'ABC'")) << read("first");

    ::kill(game, SIGTERM);
    int status = -1;
    // waitpid gives 0 while the game still runs. 600 tries of 50 ms allow it 30 seconds; once it
    // has ended, status is filled and the loop stops.
    for (int tries = 0; tries < 600 && ::waitpid(game, &status, WNOHANG) == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A game already collected gives -1 here, so only one that still runs is killed, and no
    // process is left behind.
    if (::waitpid(game, nullptr, WNOHANG) == 0) ::kill(game, SIGKILL);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read("first");
}

TEST_F(ClientTest, ThePilotPlaysAScriptAndStopsAtTheFirstLineThatFails) {
    // The shell accepts a redirection before further arguments, so run() can still append its own
    // after it.
    const auto* const pilot = "fennimar-pilot --config good.json --window 640x360 --platform android <script";
    // The last line has no line break at its end and must be carried out all the same.
    write("script", "background\nforeground\nkey back\nsleep 0.1\nshot first.png");
    EXPECT_EQ(run(pilot), 0) << read("said");
    // A picture that is missing or broken becomes an empty bitmap, which fails the comparison of
    // sizes.
    EXPECT_EQ(Bitmap::decode(read("first.png")).value_or(Bitmap()).size(), (Size{640, 360}));

    write("script", "sleep 0\nwait \"Nowhere\" 0.1\nshot second.png\n");
    EXPECT_EQ(run(pilot), 1);
    EXPECT_THAT(read("said"), HasSubstr("line 2: wait \"Nowhere\""));
    EXPECT_THAT(read("said"), HasSubstr("Texts on screen"));
    EXPECT_EQ(read("second.png"), "");
}

} // namespace
} // namespace fennimar
