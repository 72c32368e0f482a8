#include <csignal>
#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/storage/Storage.h"
#include "session/StoredGuest.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar {
namespace {

/// A file that the game keeps, as its next start would find it: "" when it holds nothing.
struct KeptFile {
    const char* name;
    std::function<void(int version)> write;
    std::function<std::string()> read;
};

void PrintTo(const KeptFile& file, std::ostream* out) {
    *out << file.name;
}

const KeptFile KEPT_FILES[] = {
    {"the credentials", [](int version) { EXPECT_TRUE(StoredGuest::write("guest", std::to_string(version))); },
     [] {
         const StoredGuest guest = StoredGuest::read();
         return guest.status == StoredGuest::Status::ACCEPTED ? guest.password : "";
     }},
    {"the settings", [](int version) { storage().settings("Game").set("dealer", version); },
     [] { return storage().settings("Game")["dealer"].text(); }},
};

/// Runs `step` in a child that stops before and after each of its system calls, and kills it after `stops` of them.
/// False when the child finished first.
bool killedAfter(int stops, const std::function<void()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(1);
        ::raise(SIGSTOP);
        step();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int stop = 0; stop < stops && WIFSTOPPED(status); ++stop) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) break;
        ::waitpid(child, &status, 0);
    }
    const bool finished = WIFEXITED(status);
    if (!finished) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_TRUE(!finished || WEXITSTATUS(status) == 0) << "this system does not let a test trace its child";
    return !finished;
}

class InterruptedWriteTest : public testing::TestWithParam<KeptFile> {
protected:
    InterruptedWriteTest() { reopen(); }
    ~InterruptedWriteTest() override { Instances::clear(); }

    /// As the next start of the game does.
    void reopen() {
        Instances::clear();
        make<Storage>(Storage::Folders{home.path(), home.path()});
    }

    TemporaryFolder home;
};

TEST_P(InterruptedWriteTest, AKilledWriteLeavesTheOldContentOrTheNew) {
    const KeptFile& file = GetParam();
    // The first write, and one over an older version.
    for (const std::string old : {"", "1"}) {
        if (!old.empty()) {
            file.write(1);
            reopen();
        }
        std::set<std::string> seen;
        int stops = 0;
        while (killedAfter(stops++, [&] { file.write(2); })) {
            reopen();
            const std::string found = file.read();
            EXPECT_THAT(found, testing::AnyOf(old, "2")) << "killed at stop " << stops - 1;
            seen.insert(found);
            if (found == "2") break;
        }
        reopen();
        EXPECT_EQ(file.read(), "2");
        EXPECT_TRUE(seen.contains(old)) << "the write was never caught half-way";
    }
}

INSTANTIATE_TEST_SUITE_P(KeptFiles, InterruptedWriteTest, testing::ValuesIn(KEPT_FILES),
                         [](const auto& info) { return std::string(info.param.name).substr(4); });

} // namespace
} // namespace fennimar
