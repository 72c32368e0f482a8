#include <chrono>

#include "server/accounts/Level.h"
#include "server/tables/Tables.h"
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;

/// Fails the Nth write from now, counting each commit as one, as a full disk would; and only that one.
class WriteFault {
public:
    WriteFault(Database& database, int nth) : _database(database), _nth(nth) {
        database.failsWrite = [this] { return ++_asked == _nth; };
    }
    WriteFault(const WriteFault&) = delete;
    ~WriteFault() { _database.failsWrite = nullptr; }

    /// False when the work needed fewer writes, and so was done whole.
    bool struck() const { return _asked >= _nth; }

private:
    Database& _database;
    const int _nth;
    int _asked = 0;
};

/// Each case is run with its first write failing, then its second, and so on until it needs no more.
class WritesThatFail : public ServerTest {
protected:
    WritesThatFail() {
        for (const ScriptedPlayer* player : {&ann, &bob}) {
            local.context().accounts.addExperience(player->id,
                                                   levelAt(LONG_LEVEL).start - player->account().experience);
        }
    }

    Database& database() { return local.context().database; }

    /// Blinds of 5 and 10, and no house players.
    Room& privateTable() {
        Room& room = local.context().world.addTable(Zone::PRIVATE_ROOMS, "Kitchen", 9);
        openPrivateTable(local.context(), room, {5, 10}, 20, 1000);
        return room;
    }

    /// At a private table, each calling every turn.
    const Room& seatAnnAndBob() {
        Room& room = privateTable();
        for (ScriptedPlayer* player : {&ann, &bob}) {
            player->callEveryTurn();
            player->sit(room, 1000);
        }
        return room;
    }

    /// What a second connection reads in the server's file.
    double chipsInFile(AccountId id) { return file.number("SELECT chips FROM accounts WHERE id = ?", id); }
    double stakeInFile(AccountId id) { return file.number("SELECT total(chips) FROM stakes WHERE account = ?", id); }

    double experienceInFile(AccountId id) { return file.number("SELECT experience FROM accounts WHERE id = ?", id); }

    /// What the player has heard of experience earned since `forget`.
    static double experienceTold(const ScriptedPlayer& player) {
        double told = 0;
        for (const Reply& news : player.replies("xp")) told += news.number(2);
        for (const Reply& news : player.replies("rDXP")) told += news.number(2);
        for (const Reply& news : player.replies("rAU")) told += news.number(4);
        return told;
    }

    double chipsOf(const ScriptedPlayer& player) { return chipsInFile(player.id) + stakeInFile(player.id); }

    static double stackAt(const Room& room, const User& user) {
        for (const std::string& entry : Fields(room.variables().text("cash"), ';')) {
            const Fields parts(entry, ':');
            if (parts.integer(0) == user.id()) return parts.number(1);
        }
        return 0;
    }

    /// Lets the writes that wait in memory reach the file, and any hand that is running end.
    void catchUp(const Room* room = nullptr) {
        local.runUntil([&] {
            return local.context().ledger.waiting() == 0 && (!room || room->variables().text("turnProgress") == "0");
        });
    }

    /// The chips on the table in the file are the stacks, and all of the players' chips add up to `total`.
    void expectChipsAddUp(const Room& room, const std::vector<const ScriptedPlayer*>& players, double total) {
        double sum = 0;
        for (const ScriptedPlayer* player : players) {
            SCOPED_TRACE(player->account().name);
            const User* user = local.context().world.userOf(player->id);
            EXPECT_EQ(stakeInFile(player->id), user && user->room() == &room ? stackAt(room, *user) : 0);
            EXPECT_EQ(levelAt(player->account().experience).number, levelAt(LONG_LEVEL).number);
            sum += chipsOf(*player);
        }
        EXPECT_EQ(sum, total);
    }

    Json purchase(const ScriptedPlayer& buyer, const std::string& order) {
        const std::string product = "chips_2m.999";
        const std::string receipt = Json::object({{"productId", product}, {"orderId", order}}).dump();
        const Form form{{"user", field(buyer.id)},
                        {"platform", "play"},
                        {"item", product},
                        {"receipt", receipt},
                        {"hash", local.sign("play" + receipt + field(buyer.id) + product)}};
        const HttpResponse response = local.post("mobile/validate_receipt.php", form);
        return response.status == HttpResponse::OK ? Json::read(response.body) : Json::object({{"success", 0}});
    }

    /// The players begin at a level long enough that no hand here reaches the next one, with its bonus.
    static constexpr double LONG_LEVEL = 1e6;

    Database file{local.databaseFile()};
};

TEST_F(WritesThatFail, AtEachStepOfAHandLeaveTheTableDealingAndTheChipsInTheFileAddingUp) {
    const Room& room = seatAnnAndBob();
    const double total = chipsOf(ann) + chipsOf(bob);

    int steps = 0;
    for (bool struck = true; struck; ++steps) {
        SCOPED_TRACE("failing write " + std::to_string(steps + 1));
        const double experience = experienceInFile(ann.id);
        ann.forget();
        {
            const WriteFault fault(database(), steps + 1);
            local.runUntil([&] { return !ann.replies("pck").empty() && room.variables().text("turnProgress") == "0"; });
            struck = fault.struck();
        }
        catchUp(&room);
        expectChipsAddUp(room, {&ann, &bob}, total);
        EXPECT_EQ(experienceInFile(ann.id) - experience, experienceTold(ann)) << "Experience was told but not kept.";
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(steps, 3) << "A hand writes the stakes, the statistics and the experience.";
}

TEST_F(WritesThatFail, InALoginKeepAWholeGuestOrNoneAndNeverTellOfOneThatIsLost) {
    const double accountsBefore = file.number("SELECT count(*) FROM accounts");
    int made = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing write " + std::to_string(nth));
        const std::string token = "guest-token-" + std::to_string(nth);
        Json session;
        bool struck = false;
        {
            const WriteFault fault(database(), nth);
            session = local.startSession(
                {{"id", "0"}, {"isfb", "0"}, {"isnew", "1"}, {"token", token}, {"firstname", "Cat"}});
            struck = fault.struck();
        }
        if (session["success"].flag()) {
            ++made;
            EXPECT_EQ(file.number("SELECT count(*) FROM accounts WHERE id = ?", session["id"].integer()), 1);
            const ScriptedPlayer cat(local, Guest{session["id"].integer(), token});
            EXPECT_THAT(cat.replies("logOK"), SizeIs(1));
        }
        EXPECT_EQ(file.number("SELECT count(*) FROM accounts"), accountsBefore + made);
        if (!struck) break;
        EXPECT_FALSE(session["success"].flag()) << "The write that failed was told as done.";
    }
    EXPECT_EQ(made, 1);
}

TEST_F(WritesThatFail, AtALogoutStillLetThePlayerGoAndComeBackWithEveryChip) {
    Room& room = privateTable();
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing write " + std::to_string(nth));
        const Guest guest = local.createGuest("Dan");
        bool struck = false;
        {
            ScriptedPlayer dan(local, guest);
            dan.sit(room, 500);
            ASSERT_EQ(stakeInFile(guest.id), 500);
            const WriteFault fault(database(), nth);
            dan.disconnect();
            struck = fault.struck();
        }
        EXPECT_EQ(local.context().world.userOf(guest.id), nullptr);
        EXPECT_THAT(room.users(), IsEmpty());
        catchUp();
        const ScriptedPlayer again(local, guest);
        EXPECT_THAT(again.replies("logOK"), SizeIs(1));
        EXPECT_EQ(stakeInFile(guest.id), 0);
        EXPECT_EQ(chipsInFile(guest.id), Accounts::STARTING_CHIPS);
        if (!struck) break;
    }
}

TEST_F(WritesThatFail, InAPurchaseCreditItAndSayItIsDoneOnlyWhenTheFileHasIt) {
    double credited = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing write " + std::to_string(nth));
        const double before = chipsInFile(ann.id);
        ann.forget();
        bool struck = false;
        Json answer;
        {
            const WriteFault fault(database(), nth);
            answer = purchase(ann, "order-" + std::to_string(nth));
            struck = fault.struck();
        }
        const bool told = !ann.replies("rPU").empty();
        if (answer["success"].flag()) {
            credited = chipsInFile(ann.id) - before;
            EXPECT_GT(credited, 0);
            EXPECT_TRUE(told);
        } else {
            EXPECT_EQ(chipsInFile(ann.id), before);
            EXPECT_FALSE(told) << "The buyer was told of chips that were not kept.";
        }
        if (!struck) break;
        EXPECT_FALSE(answer["success"].flag()) << "The write that failed was told as done.";
    }
    EXPECT_GT(credited, 0);
}

TEST_F(WritesThatFail, WhileAnotherProgramHoldsTheFileNoPlayerWaitsAndTheHandIsWrittenAfterwards) {
    const Room& room = seatAnnAndBob();
    const double total = chipsOf(ann) + chipsOf(bob);

    file.run("BEGIN EXCLUSIVE");
    const auto started = std::chrono::steady_clock::now();
    const std::size_t dealt = ann.replies("pck").size();
    local.runUntil([&] { return ann.replies("pck").size() > dealt + 1; });
    EXPECT_FALSE(purchase(ann, "held")["success"].flag());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_GT(local.context().ledger.waiting(), 0);

    file.run("COMMIT");
    catchUp(&room);
    expectChipsAddUp(room, {&ann, &bob}, total);
}

} // namespace
} // namespace fennimar::server
