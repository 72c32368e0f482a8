#include <cstdlib>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/system/Terminal.h"

namespace fennimar {
namespace {

/// Where one of the standard streams goes.
enum class Stream { NOTHING, LOG_FILE, PIPE, TERMINAL };

/// How the program was started: whether it has a controlling terminal, and where its three streams go.
struct Start {
    const char* name;
    bool controllingTerminal;
    Stream in, out, error;
    bool expected;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

const Start STARTS[] = {
    {"from a menu, with every stream on /dev/null", false, Stream::NOTHING, Stream::NOTHING, Stream::NOTHING, false},
    {"from a menu whose session keeps a log", false, Stream::NOTHING, Stream::LOG_FILE, Stream::LOG_FILE, false},
    {"from a menu that reads the output", false, Stream::NOTHING, Stream::PIPE, Stream::PIPE, false},
    {"at a terminal", true, Stream::TERMINAL, Stream::TERMINAL, Stream::TERMINAL, true},
    {"by a script at a terminal that keeps its errors", true, Stream::TERMINAL, Stream::TERMINAL, Stream::LOG_FILE,
     true},
    {"by a script at a terminal that sends all elsewhere", true, Stream::NOTHING, Stream::PIPE, Stream::LOG_FILE, true},
    {"with a terminal for input alone", false, Stream::TERMINAL, Stream::NOTHING, Stream::NOTHING, true},
};

class StartedFromTerminal : public testing::TestWithParam<Start> {};

/// In a child of its own session, sets the start up and exits with whether the program would think it at a terminal.
[[noreturn]] void answerIn(const Start& start) {
    if (::setsid() < 0) ::_exit(EXIT_FAILURE + 1);
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) ::_exit(EXIT_FAILURE + 1);
    // A session leader that opens a terminal without O_NOCTTY takes it as its controlling terminal.
    const int terminal = ::open(::ptsname(master), O_RDWR | (start.controllingTerminal ? 0 : O_NOCTTY));
    char log[] = "/tmp/terminal-test-XXXXXX";
    const int file = ::mkstemp(log);
    int pipe[2];
    if (terminal < 0 || file < 0 || ::pipe(pipe) != 0) ::_exit(EXIT_FAILURE + 1);
    ::unlink(log);
    const int nothing = ::open("/dev/null", O_RDWR);
    const auto target = [&](Stream stream) {
        switch (stream) {
            case Stream::NOTHING: return nothing;
            case Stream::LOG_FILE: return file;
            case Stream::PIPE: return pipe[1];
            case Stream::TERMINAL: return terminal;
        }
        return nothing;
    };
    ::dup2(target(start.in), STDIN_FILENO);
    ::dup2(target(start.out), STDOUT_FILENO);
    ::dup2(target(start.error), STDERR_FILENO);
    // The master stays open: closing it would hang the terminal up.
    for (const int kept : {terminal, file, pipe[0], pipe[1], nothing}) ::close(kept);
    ::_exit(isStartedFromTerminal() ? 1 : 0);
}

TEST_P(StartedFromTerminal, IsToldFromTheStreamsAndTheControllingTerminal) {
    const pid_t child = ::fork();
    if (child == 0) answerIn(GetParam());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_LE(WEXITSTATUS(status), 1) << "the start could not be set up";
    EXPECT_EQ(WEXITSTATUS(status) == 1, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartedFromTerminal, testing::ValuesIn(STARTS));

} // namespace
} // namespace fennimar
