/*
 * Checks how sign-ins are protected: how long wrong tries hold back an account or an address, how
 * tokens are stored, and who may read the data folder. Most tests sign in through `sessionFrom`,
 * which passes the server a chosen client address, and move the server's clock by hand instead of
 * waiting. One drives `LoginGuard` directly on its own clock, because it covers two days of tries
 * from a thousand addresses. The storage tests look at the database row and the files themselves,
 * and restart the server to see what lasts.
 */
#include <sys/stat.h>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "server/accounts/LoginGuard.h"
#include "server/core/Scheduler.h"
#include "server/net/Host.h"
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using CredentialsTest = ServerTest;
namespace fs = std::filesystem;

/// The web server's answer to a guest's sign-in from that address.
Json sessionFrom(LocalServer& local, AccountId id, const std::string& token, const std::string& address) {
    Form form{{"id", field(id)}, {"isfb", "0"}, {"token", token}};
    form.set("rtime", "1");
    // The hash covers the id, the token, the same `1` as in `rtime` and an empty last field,
    // joined by `&`. A mismatch would fail the sign-in for a reason other than the token.
    form.set("hash", local.sign(record('&', form.text("id"), token, "1", "")));
    return Json::read(local.answer({true, "/mobile/start_session.php", form.encode(), address}).body);
}

bool signIn(LocalServer& local, AccountId id, const std::string& token, const std::string& address) {
    return sessionFrom(local, id, token, address)["success"].flag();
}

bool logsIn(LocalServer& local, const ScriptedPlayer& player) {
    // This logs in to the game itself with a new connection, not through the web sign-in above.
    return !ScriptedPlayer(local, Guest{player.id, player.token}).replies("logOK").empty();
}

TEST_F(CredentialsTest, GuessingFromOneAddressIsHeldBackLongerAfterEachWrongTryAndASuccessThereClearsIt) {
    const std::string home = "198.51.100.1";
    const auto guess = [&] { EXPECT_FALSE(signIn(local, ann.id, "1234567", home)); };
    for (int free = 0; free < LoginGuard::ACCOUNT_FROM_ADDRESS.freeTries; ++free) guess();
    EXPECT_TRUE(signIn(local, ann.id, ann.token, home)) << "a few mistakes cost nothing";

    // The success just before cleared the count, so the full number of free tries is available
    // again and none of these starts a wait.
    for (int free = 0; free < LoginGuard::ACCOUNT_FROM_ADDRESS.freeTries; ++free) guess();
    // Each further wrong try doubles the wait. The right token is refused 0.1 seconds before the
    // end, and that refusal must not lengthen the wait, or the sign-in after the last round would
    // fail.
    for (const double wait : {1.0, 2.0, 4.0, 8.0}) {
        guess();
        local.advance(wait - 0.1);
        EXPECT_FALSE(signIn(local, ann.id, ann.token, home)) << "even the right token waits " << wait;
        local.advance(0.1);
    }
    EXPECT_TRUE(signIn(local, ann.id, ann.token, home));
    guess();
    EXPECT_TRUE(signIn(local, ann.id, ann.token, home)) << "the success forgot the wrong tries before it";
}

TEST_F(CredentialsTest, AThousandAddressesGainAHandfulOfTriesADayAtOneAccount) {
    // Each address tries whenever it would be heard; only what is heard counts.
    Scheduler clock(LocalServer::START);
    LoginGuard guard(clock);
    constexpr int ADDRESSES = 1'000;
    const AccountId victim = 7;
    // Takes a moment, not a duration. The guard and clock carry over between calls, so the second
    // call counts only the tries of the second day.
    const auto triesHeardUntil = [&](double end) {
        int heard = 0;
        while (clock.now() < end) {
            double next = end;
            for (int address = 0; address < ADDRESSES; ++address) {
                const std::string name = "203.0." + field(address / 250) + "." + field(address % 250);
                const double wait = guard.wait(victim, name);
                if (wait == 0) {
                    guard.failed(victim, name);
                    ++heard;
                } else {
                    next = std::min(next, clock.now() + wait);
                }
            }
            // Jumps to the earliest moment at which a held address will be heard, but not past
            // `end`, so a day needs no ticking second by second.
            clock.advanceTo(next);
        }
        return heard;
    };
    EXPECT_LE(triesHeardUntil(LocalServer::START + DAY), 140) << "on the first day";
    EXPECT_LE(triesHeardUntil(LocalServer::START + 2 * DAY), 25) << "on each day after";

    // A success frees only the address it came from. The second address has no wrong try of its
    // own and still waits, because the tries of all the others count against the account.
    guard.succeeded(victim, "192.0.2.1");
    EXPECT_EQ(guard.wait(victim, "192.0.2.1"), 0) << "the owner, where they have signed in before, is not held";
    EXPECT_GT(guard.wait(victim, "192.0.2.2"), 0);
}

TEST_F(CredentialsTest, AnAddressThatGuessesAtAccountsItNeverSignedInToIsHeldBackAloneAndSaysForHowLong) {
    const std::string guesser = "203.0.113.66";
    EXPECT_TRUE(signIn(local, bob.id, bob.token, guesser)) << "Bob has played from the guesser's address before";
    std::vector<AccountId> victims = local.context().housePlayers.all();
    // One more account than the free tries of an address, each guessed at once, so it is the count
    // for the address that fills up. There must be at least this many house players, since
    // `resize` would otherwise add default ids.
    victims.resize(LoginGuard::ADDRESS.freeTries + 1);
    for (const AccountId victim : victims) EXPECT_FALSE(signIn(local, victim, "7654321", guesser));

    const Json held = sessionFrom(local, ann.id, ann.token, guesser);
    EXPECT_EQ(held["code"].integer(), 10) << "Ann has never signed in there, and waits";
    EXPECT_GT(held["wait"].number(), 0);
    EXPECT_TRUE(signIn(local, ann.id, ann.token, "203.0.113.67")) << "another address is not held";
    EXPECT_TRUE(signIn(local, bob.id, bob.token, guesser)) << "nor is Bob at the guesser's address";
    // The longest wait the rule can impose is enough to end whatever hold is left.
    local.advance(LoginGuard::ADDRESS.longestWait);
    EXPECT_TRUE(signIn(local, ann.id, ann.token, guesser));
}

TEST_F(CredentialsTest, TokensAreKeptKeyedWithTheServersOwnKeyAndOlderDigestsAreUpgraded) {
    // Reads the row anew at each call, so that the checks below see what the server has written
    // since.
    const auto stored = [&] {
        return local.context().database.row("SELECT salt, hash FROM tokens WHERE account = ?", ann.id).value();
    };
    // A plain digest of salt and token could be tested against guesses by anyone holding the
    // database. The key lies in a file outside it.
    EXPECT_NE(stored().text(1), sha256Hex(stored().text(0) + ann.token)) << "the database alone would give it away";
    const fs::path key = local.context().deployment.dataFolder / "token-key";
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // As a server before this one stored it.
    const std::string older = sha256Hex("5a1t" + ann.token);
    local.context().database.run("UPDATE tokens SET salt = '5a1t', hash = ? WHERE account = ?", older, ann.id);
    local.killAndRestart();
    EXPECT_TRUE(logsIn(local, ann));
    EXPECT_NE(stored().text(1), older);
    // The second restart shows that the replaced digest can be checked by a new process, for which
    // the key must have outlasted the old one.
    local.killAndRestart();
    EXPECT_TRUE(logsIn(local, ann));
    EXPECT_FALSE(signIn(local, ann.id, bob.token, ""));
}

TEST(DataFolder, TheFolderAndEveryFileInItArePrivateAlsoWhereAnEarlierServerLeftThemOpen) {
    const TemporaryFolder scratch;
    const fs::path fresh = scratch.path() / "fresh";
    const fs::path older = scratch.path() / "older";
    {
        // A folder and database as an earlier server left them, readable by everyone.
        LocalServer local;
        // Copied while the server lives, since its folder is needed as the source. `fresh` is
        // deliberately not created, so the host has to make it.
        fs::copy(local.context().deployment.dataFolder, older, fs::copy_options::recursive);
    }
    fs::permissions(older, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    // Only the top level is visited, and the mode set here has no execute bit, so this suits a
    // folder that holds files and no subfolders.
    for (const auto& entry : fs::directory_iterator(older)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
    }

    for (const fs::path& folder : {fresh, older}) {
        SCOPED_TRACE(folder.filename().string());
        {
            Host host(
                {.dataFolder = folder, .webFolder = programFolder() / "../assets/web", .address = {"127.0.0.1", 0}});
            // The host is built but never run. The checks stay inside its lifetime because SQLite
            // removes the `-wal` file when the last connection closes cleanly, and that file must
            // be private too.
            EXPECT_TRUE(fs::exists(folder / "fennimar.db-wal"));
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
            for (const auto& entry : fs::directory_iterator(folder)) {
                EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
                    << entry.path().filename();
            }
        }
    }
}

} // namespace
} // namespace fennimar::server
