#include <algorithm>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "game/Table.h"
#include "game/zones/SwitchZoneHelper.h"
#include "platform/core/Text.h"
#include "server/core/Context.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

constexpr double LONGEST_JOURNEY = 300;
/// What the server still sends once a journey has ended, such as the profile after a login, belongs to it.
constexpr double AFTERMATH = 3;

class CutConnectionTest;

/// Something that the player does over the connection, which is cut after each of its messages in turn.
struct Journey {
    const char* name;
    /// Brings the player to where the journey begins.
    void (CutConnectionTest::*prepare)();
    void (CutConnectionTest::*begin)();
    bool (CutConnectionTest::*hasEnded)();
};

void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

class CutConnectionTest : public AtTableTest, public testing::WithParamInterface<Journey> {
protected:
    void SetUp() override {
        AtTableTest::SetUp();
        _guest = ownId();
        settle(_guest);
    }

    /// Far into a level, so that no promotion pays chips while the test runs.
    void settle(server::AccountId id) { local.context().accounts.addExperience(id, 1e6); }

public:
    void stayInTheLobby() {}
    void signIn() { restart(); }
    bool isSignedIn() { return isInLobby(); }

    void chooseAnotherZone() {
        _zone = ServerConnection::Instance().currentZone() == "London" ? "Las Vegas" : "London";
    }
    void switchZone() { make<SwitchZoneHelper>(_zone, SwitchZoneHelper::LOBBY)->startSwitch(); }
    bool hasSwitched() { return isInLobby() && ServerConnection::Instance().currentZone() == _zone; }

    /// At a table of Ann's and Bob's, whose hands begin as soon as both are seated.
    void sitDown() {
        if (!_room) {
            _room = &emptyTable();
            _bob = &caller("Bob", *_room, 5'000);
            settle(_bob->id);
        }
        watch(*_room);
        if (!table()->isSeated()) buyIn("$10 K");
    }
    /// The deal begins by itself.
    void playOn() {}
    bool hasHandEnded() { return contains(dealerLog(), " won "); }

    /// Every chip of Ann's, and of Bob's, on tables or not, less what the jackpot gave them: a hand moves chips between
    /// the two and nowhere else.
    double allChips() {
        const std::vector<server::AccountId> both{_guest, _bob ? _bob->id : _guest};
        double chips = 0;
        for (const server::AccountId id : std::set(both.begin(), both.end())) {
            chips += local.context().accounts.chips(id) + local.context().accounts.chipsOnTables(id);
        }
        for (const Reply& push : _bob ? _bob->replies("sADM") : std::vector<Reply>{}) {
            const Fields jackpot = push.list(7, '|');
            if (push.text(4) == "mPJW" && std::ranges::count(both, jackpot.integer(0)) > 0) chips -= jackpot.number(2);
        }
        return chips;
    }

    /// Plays the journey until it ends, acting in each turn at a table, or until the game says that it is cut off.
    void travel(const Journey& journey) {
        (this->*journey.begin)();
        for (double waited = 0; waited < LONGEST_JOURNEY; waited += 0.1) {
            if (isCutOff() || (this->*journey.hasEnded)()) return;
            if (isOwnTurn()) checkOrCall();
            wait(0.1);
        }
        ADD_FAILURE() << journey.name << " neither ended nor was cut off";
    }

    static bool isCutOff() { return sees("Reconnect") || sees("Retry"); }

    server::AccountId guest() const { return _guest; }

private:
    server::AccountId _guest = 0;
    std::string _zone;
    server::Room* _room = nullptr;
    server::ScriptedPlayer* _bob = nullptr;
};

const Journey JOURNEYS[] = {
    {"Login", &CutConnectionTest::stayInTheLobby, &CutConnectionTest::signIn, &CutConnectionTest::isSignedIn},
    {"ZoneSwitch", &CutConnectionTest::chooseAnotherZone, &CutConnectionTest::switchZone,
     &CutConnectionTest::hasSwitched},
    {"Hand", &CutConnectionTest::sitDown, &CutConnectionTest::playOn, &CutConnectionTest::hasHandEnded},
};

TEST_P(CutConnectionTest, AfterEachMessageTheGameSaysSoAndLeadsBackInWithNothingLost) {
    const Journey& journey = GetParam();
    (this->*journey.prepare)();
    const double chips = allChips();
    int first = messagesReceived();
    travel(journey);
    wait(AFTERMATH);
    const int messages = messagesReceived() - first;
    ASSERT_GT(messages, 0);
    // FENNIMAR_CUT_EVERY=N tries only every Nth message, for a quicker round.
    const char* every = std::getenv("FENNIMAR_CUT_EVERY");
    const int stride = every ? std::max(1, std::atoi(every)) : 1;

    for (int cut = 1; cut <= messages; cut += stride) {
        SCOPED_TRACE(testing::Message() << journey.name << " cut after message " << cut << " of " << messages);
        (this->*journey.prepare)();
        first = messagesReceived();
        cutAfterMessage(first + cut);
        travel(journey);
        waitUntil(isCutOff, AFTERMATH + 30);
        tap(sees("Reconnect") ? "Reconnect" : "Retry");
        waitUntil([] { return isInLobby() && !isCutOff(); });
        wait(AFTERMATH);

        EXPECT_EQ(ownId(), guest());
        EXPECT_EQ(UserData::Instance().chipCount(), ownAccount().chips);
        EXPECT_EQ(allChips(), chips);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, CutConnectionTest, testing::ValuesIn(JOURNEYS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fennimar
