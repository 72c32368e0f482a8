/*
 * Makes one database write after another fail while the server does real work, then checks that
 * the file, the tables in memory and what the players were told still agree. A `WriteFault` hooks
 * into the server's own database for the length of a block, and most cases repeat with a higher
 * count until `struck` says that the work finished before its turn came. Results are read through
 * `file`, a second connection, which sees what has been committed and not what the server merely
 * intends. Chips may still wait in the ledger after a failure, so sums over a hand are compared
 * after `catchUp`, once the fault is gone. The remaining cases lock the file from that second
 * connection instead.
 */
#include <chrono>
#include <deque>

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "server/accounts/Level.h"
#include "server/core/Failures.h"
#include "server/features/lobby/PrivateRooms.h"
#include "server/tables/Tables.h"
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;

/// Fails the Nth write from now, counting each commit as one, as a full disk would; and only that one.
class WriteFault {
public:
    WriteFault(Database& database, int nth) : _database(database), _nth(nth) {
        // Each write asks this once, and the count goes on past the failure. With `nth` 3 the
        // answers are false, false, true, then false again, so a retry of the same work can
        // succeed while the fault is still in place.
        database.failsWrite = [this] { return ++_asked == _nth; };
    }
    // The hook holds this object's address, and a copy's destructor would remove the hook while
    // the first fault still counted on it.
    WriteFault(const WriteFault&) = delete;
    // Leaves no hook that points at a dead object. The hook is cleared, not put back to an earlier
    // one, so a database can have one fault at a time.
    ~WriteFault() { _database.failsWrite = nullptr; }

    /// False when the work needed fewer writes, and so was done whole.
    bool struck() const { return _asked >= _nth; }

private:
    Database& _database;
    const int _nth;
    int _asked = 0;
};

/// A guest's game connection, over a WebSocket or by polling, that keeps every message that comes back.
class GameClient {
public:
    GameClient() = default;
    GameClient(const GameClient&) = delete;
    virtual ~GameClient() = default;

    virtual void send(const Json& message) = 0;

    // Both messages go out without a look at the answers; a test that cares asks `heard` or
    // `wasRefused` afterwards.
    void logIn(const Guest& guest) {
        send(Json::object(
            {{"op", "login"}, {"zone", nameOf(Zone::LONDON)}, {"user", field(guest.id)}, {"password", guest.token}}));
        send(Json::object({{"op", "join"}}));
    }
    void command(std::string_view name) {
        send(Json::object({{"op", "command"}, {"extension", "pkLogin"}, {"name", name}, {"params", Json::object()}}));
    }

    // A reply's name is the first of its fields. The search covers everything since the last
    // `forget`, so old replies count too.
    bool heard(std::string_view reply) const {
        return std::ranges::any_of(_received,
                                   [&](const Json& message) { return message["fields"].at(0).text() == reply; });
    }
    // A refusal is told by its `op`, so unlike a reply it is found without looking at the fields.
    bool wasRefused() const {
        return std::ranges::any_of(_received, [](const Json& message) { return message["op"].text() == "refused"; });
    }
    void forget() { _received.clear(); }

protected:
    void receive(std::string_view message) { _received.push_back(Json::read(message)); }

private:
    std::vector<Json> _received;
};

/// The server's side is the one that a WebSocket has.
class SocketClient final : public GameClient {
public:
    // The base class, and with it the list of messages, is built before the line, so a message
    // that arrives during the connecting already has a place to go. The callback keeps `this`,
    // which is why clients are not copied.
    explicit SocketClient(LocalServer& local)
        : _line(local.connect([this](const std::string& message) { receive(message); }, [] {})) {}

    void send(const Json& message) override { _line->toServer(message.dump()); }

private:
    std::shared_ptr<Line> _line;
};

/// Repeats an exchange that failed, as the client does, until the server has counted its messages.
class PollingClient final : public GameClient {
public:
    // The first exchange carries an empty channel and no messages; the answer names the channel
    // that later ones use.
    explicit PollingClient(LocalServer& local) : _local(local) { exchange(); }
    // `exchange` throws when it gets no answer, and an exception that left a destructor would end
    // the program.
    ~PollingClient() override {
        survive([this] { exchange(true); });
    }

    void send(const Json& message) override {
        // Queued before it is sent, so that the message stays here until an answer counts it.
        _unsent.push_back(message.dump());
        exchange();
    }

private:
    static constexpr int ATTEMPTS = 3;

    // Sends everything not yet counted, together with how far each side has got, and takes in what
    // the server sends back. State changes only after a good answer, so a failed attempt can be
    // repeated as it was.
    void exchange(bool closing = false) {
        Json messages = Json::array();
        for (const std::string& message : _unsent) messages.push(message);
        // Built once, outside the loop: each attempt sends the same numbers and messages, which
        // lets the server recognise a repeat.
        const Json request = Json::object({{"channel", _channel},
                                           {"first", _first},
                                           {"messages", messages},
                                           {"received", _counted},
                                           {"close", closing}});
        // A fault strikes a single write, so an exchange that fails because of it has further
        // attempts in which to get through.
        for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
            const HttpResponse response =
                _local.answer({.isPost = true, .target = "/game/poll", .body = request.dump()});
            if (response.status != HttpResponse::OK) continue;
            const Json answer = Json::read(response.body);
            _channel = answer["channel"].text();
            // Drops what the server has counted. With `_first` at 2, one message waiting and an
            // answer of 3, that message goes and `_first` becomes 3. The check for an empty queue
            // stops a larger count from popping nothing.
            for (; _first < answer["received"].integer() && !_unsent.empty(); ++_first) _unsent.pop_front();
            for (const Json& message : answer["messages"].items()) receive(message.text());
            // Goes out as `received` with the next request, to tell the server which of its
            // messages have arrived.
            _counted += countOf(answer["messages"].items());
            return;
        }
        throw std::runtime_error("The polling channel does not answer");
    }

    LocalServer& _local;
    std::string _channel;
    // The number of the message at the front of `_unsent`, counted from 0 over the whole channel.
    int _first = 0;
    int _counted = 0;
    std::deque<std::string> _unsent;
};

/// Each case is run with its first write failing, then its second, and so on until it needs no more.
class WritesThatFail : public ServerTest {
protected:
    WritesThatFail() {
        for (const ScriptedPlayer* player : {&ann, &bob}) {
            // Adds just the gap, so both players stand exactly at the start of the level, whatever
            // they had before.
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
            // Set before sitting down, as a hand may start once both are seated and would need
            // them to act.
            player->callEveryTurn();
            player->sit(room, 1000);
        }
        return room;
    }

    /// What a second connection reads in the server's file.
    double chipsInFile(AccountId id) { return file.number("SELECT chips FROM accounts WHERE id = ?", id); }
    // SQLite's total() gives 0 for an account with no stakes, where sum() would give NULL.
    double stakeInFile(AccountId id) { return file.number("SELECT total(chips) FROM stakes WHERE account = ?", id); }

    double experienceInFile(AccountId id) { return file.number("SELECT experience FROM accounts WHERE id = ?", id); }

    /// What the player has heard of experience earned since `forget`.
    static double experienceTold(const ScriptedPlayer& player) {
        // Experience is told in three kinds of reply, and the amount is field 2 in the first two
        // but field 4 in `rAU`. One left out would look like experience kept but not told.
        double told = 0;
        for (const Reply& news : player.replies("xp")) told += news.number(2);
        for (const Reply& news : player.replies("rDXP")) told += news.number(2);
        for (const Reply& news : player.replies("rAU")) told += news.number(4);
        return told;
    }

    // Sitting down with 400 takes 400 from the account and adds it to the stake, so this sum
    // changes by winning and losing but not by moving chips to or from a table.
    double chipsOf(const ScriptedPlayer& player) { return chipsInFile(player.id) + stakeInFile(player.id); }

    // Reads the stacks as the room shows them, in entries of account and chips: from
    // "12:980;15:1020", account 15 has 1020. Someone without an entry has 0, the same as a missing
    // stake in the file.
    static double stackAt(const Room& room, const User& user) {
        for (const std::string& entry : Fields(room.variables().text("cash"), ';')) {
            const Fields parts(entry, ':');
            if (parts.integer(0) == user.id()) return parts.number(1);
        }
        return 0;
    }

    /// Lets the writes that wait in memory reach the file, and any hand that is running end.
    void catchUp(const Room* room = nullptr) {
        // Both must be true at the same moment: an empty ledger in the middle of a hand says
        // nothing about the stacks at its end. Without a room, the ledger alone decides.
        local.runUntil([&] {
            return local.context().ledger.waiting() == 0 && (!room || room->variables().text("turnProgress") == "0");
        });
    }

    /// The chips on the table in the file are the stacks, and all of the players' chips add up to `total`.
    void expectChipsAddUp(const Room& room, const std::vector<const ScriptedPlayer*>& players, double total) {
        double sum = 0;
        for (const ScriptedPlayer* player : players) {
            SCOPED_TRACE(player->account().name);
            // Null for a player who has gone. Such a player, or one in another room, must have no
            // stake left in the file.
            const User* user = local.context().world.userOf(player->id);
            EXPECT_EQ(stakeInFile(player->id), user && user->room() == &room ? stackAt(room, *user) : 0);
            // Guards the sum below: a new level would bring a bonus, and the total would be off
            // for a reason that has nothing to do with lost writes.
            EXPECT_EQ(levelAt(player->account().experience).number, levelAt(LONG_LEVEL).number);
            sum += chipsOf(*player);
        }
        EXPECT_EQ(sum, total);
    }

    // Sends a signed receipt as a shop's client would. The hash covers platform, receipt, buyer
    // and product in this order. Each call needs an `order` of its own to count as a new purchase.
    Json purchase(const ScriptedPlayer& buyer, const std::string& order) {
        const std::string product = "chips_2m.999";
        const std::string receipt = Json::object({{"productId", product}, {"orderId", order}}).dump();
        const Form form{{"user", field(buyer.id)},
                        {"platform", "play"},
                        {"item", product},
                        {"receipt", receipt},
                        {"hash", local.sign("play" + receipt + field(buyer.id) + product)}};
        const HttpResponse response = local.post("mobile/validate_receipt.php", form);
        // An HTTP failure becomes an answer with `success` 0, so callers check one flag however
        // the purchase was turned down.
        return response.status == HttpResponse::OK ? Json::read(response.body) : Json::object({{"success", 0}});
    }

    /// The players begin at a level long enough that no hand here reaches the next one, with its bonus.
    static constexpr double LONG_LEVEL = 1e6;

    // Opened after the base class has built `local`, whose database file it reads. It also serves
    // to lock that file.
    Database file{local.databaseFile()};
};

TEST_F(WritesThatFail, AtEachStepOfAHandLeaveTheTableDealingAndTheChipsInTheFileAddingUp) {
    const Room& room = seatAnnAndBob();
    const double total = chipsOf(ann) + chipsOf(bob);

    int steps = 0;
    // The count of steps includes the last round, in which nothing was struck. The table is kept
    // from round to round, so each hand starts from what the previous failure left behind.
    for (bool struck = true; struck; ++steps) {
        SCOPED_TRACE("failing write " + std::to_string(steps + 1));
        const double experience = experienceInFile(ann.id);
        // Old replies would satisfy the wait below at once and would count again as experience
        // told.
        ann.forget();
        {
            const WriteFault fault(database(), steps + 1);
            // Needs both a `pck` reply and a table at rest: the second alone may already be true
            // before the hand begins.
            local.runUntil([&] { return !ann.replies("pck").empty() && room.variables().text("turnProgress") == "0"; });
            struck = fault.struck();
        }
        // Outside the block, so the fault is gone and the writes that wait can go through.
        catchUp(&room);
        expectChipsAddUp(room, {&ann, &bob}, total);
        EXPECT_EQ(experienceInFile(ann.id) - experience, experienceTold(ann)) << "Experience was told but not kept.";
        // Stops at the first bad step, since later rounds would build on a table that is already
        // wrong and hide which write caused it.
        ASSERT_FALSE(HasFailure());
    }
    // Four rounds mean three writes struck and one round without a failure, so a hand must make at
    // least three writes.
    EXPECT_GT(steps, 3) << "A hand writes the stakes, the statistics and the experience.";
}

TEST_F(WritesThatFail, InALoginKeepAWholeGuestOrNoneAndNeverTellOfOneThatIsLost) {
    const double accountsBefore = file.number("SELECT count(*) FROM accounts");
    int made = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing write " + std::to_string(nth));
        // A token of its own makes each round a new guest, not the return of an earlier one.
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
            // Logging in with the id and token from the answer shows that the guest is whole, not
            // just a row in one table.
            const ScriptedPlayer cat(local, Guest{session["id"].integer(), token});
            EXPECT_THAT(cat.replies("logOK"), SizeIs(1));
        }
        // Checked in failed rounds as well, where a leftover row would make the count too high.
        EXPECT_EQ(file.number("SELECT count(*) FROM accounts"), accountsBefore + made);
        if (!struck) break;
        EXPECT_FALSE(session["success"].flag()) << "The write that failed was told as done.";
    }
    // Each struck round must have failed, so the one guest comes from the last round, which also
    // proves that an undisturbed login works.
    EXPECT_EQ(made, 1);
}

TEST_F(WritesThatFail, AtALogoutStillLetThePlayerGoAndComeBackWithEveryChip) {
    Room& room = privateTable();
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE("failing write " + std::to_string(nth));
        // A fresh guest each round, so that the chips can be compared with the starting amount.
        const Guest guest = local.createGuest("Dan");
        bool struck = false;
        {
            ScriptedPlayer dan(local, guest);
            dan.sit(room, 500);
            // The stake has to be in the file already; otherwise its write could fall under the
            // fault and be counted as one of the logout's.
            ASSERT_EQ(stakeInFile(guest.id), 500);
            // Declared after `dan`, so it is destroyed first and the player's own end runs without
            // a fault.
            const WriteFault fault(database(), nth);
            dan.disconnect();
            struck = fault.struck();
        }
        // Checked before `catchUp`: the player and the seat must go at once, even if the chips
        // reach the file later.
        EXPECT_EQ(local.context().world.userOf(guest.id), nullptr);
        EXPECT_THAT(room.users(), IsEmpty());
        catchUp();
        const ScriptedPlayer again(local, guest);
        EXPECT_THAT(again.replies("logOK"), SizeIs(1));
        EXPECT_EQ(stakeInFile(guest.id), 0);
        // Alone at the table, Dan played no hand, so the 500 taken to the seat must come back in
        // full: a loss or a second return would show here.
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
            // A new order each time, so that a success cannot be the repeat of an earlier
            // purchase.
            answer = purchase(ann, "order-" + std::to_string(nth));
            struck = fault.struck();
        }
        // The buyer learns of the chips in two ways, by the answer to the request and by `rPU` on
        // the game connection, and both have to agree with the file.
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
    // Without this, a purchase refused even in the undisturbed last round would pass.
    EXPECT_GT(credited, 0);
}

TEST_F(WritesThatFail, InACommandTellOfNothingThatIsNotKeptOverASocketOrByPolling) {
    struct Case {
        std::string_view command;
        /// Done first, with nothing failing.
        std::string_view before;
        /// Any reply of this name tells of success.
        std::string_view success;
        // Counts the rows that prove the command was kept; its one parameter is the account.
        Sql<AccountId> kept;
    };
    const auto cases = std::to_array<Case>({
        {"gDC", "", "rDC", "SELECT count(*) FROM daily_bonuses WHERE account = ?"},
        {"aBC", "gDC", "rPU", "SELECT count(*) FROM daily_bonuses WHERE account = ? AND paid"},
    });
    // Functions and not clients, because each round needs a new connection for its new guest.
    const std::vector<std::pair<std::string_view, std::function<std::unique_ptr<GameClient>()>>> transports{
        {"WebSocket", [this] { return std::make_unique<SocketClient>(local); }},
        {"polling", [this] { return std::make_unique<PollingClient>(local); }},
    };
    for (const auto& [transport, connect] : transports) {
        for (const Case& each : cases) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(fmt::format("{} over {}, failing write {}", each.command, transport, nth));
                // A row kept for an earlier guest cannot be taken for this round's.
                const Guest guest = local.createGuest("Eve");
                const auto client = connect();
                client->logIn(guest);
                if (!each.before.empty()) client->command(each.before);
                // Drops the answers to the login and to the command done first, which could
                // otherwise pass for the success or refusal of the one under test.
                client->forget();
                bool struck = false;
                {
                    const WriteFault fault(database(), nth);
                    client->command(each.command);
                    struck = fault.struck();
                }
                // The file decides, not `struck`: a lost write may still leave the command done,
                // as long as what the client hears matches.
                const bool kept = file.number(each.kept, guest.id) > 0;
                EXPECT_EQ(client->heard(each.success), kept) << "Success was told of writes that were not kept.";
                EXPECT_EQ(client->wasRefused(), !kept) << "A command whose writes were lost was not refused.";
                ASSERT_FALSE(HasFailure());
                if (!struck) break;
            }
        }
    }
}

TEST_F(WritesThatFail, WhileAnotherProgramHoldsTheFileNoPlayerWaitsAndTheHandIsWrittenAfterwards) {
    const Room& room = seatAnnAndBob();
    const double total = chipsOf(ann) + chipsOf(bob);

    // SQLite takes the lock at once, so the server's writes fail until the COMMIT, though this
    // connection has nothing of its own to write.
    file.run("BEGIN EXCLUSIVE");
    const auto started = std::chrono::steady_clock::now();
    const std::size_t dealt = ann.replies("pck").size();
    // Two more `pck` replies than before, so play has to go on from one deal to the next while
    // nothing can be written.
    local.runUntil([&] { return ann.replies("pck").size() > dealt + 1; });
    EXPECT_FALSE(purchase(ann, "held")["success"].flag());
    // Measured on the real clock and including the purchase: a server that slept until the file
    // was free would use this time up.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    // Shows that the hand's writes were put aside and not dropped, and that the lock really was in
    // their way.
    EXPECT_GT(local.context().ledger.waiting(), 0);

    file.run("COMMIT");
    catchUp(&room);
    expectChipsAddUp(room, {&ann, &bob}, total);
}

TEST_F(WritesThatFail, InARequestThatSeatsFromTheWaitingListKeepTheSeatsInMemoryAsTheFileKeepsTheirChips) {
    struct Case {
        std::string_view command;
        std::string_view parameter;
    };
    // Each makes Ann leave a table of two, whose free seat goes to Cat, who waits for it.
    const Case cases[] = {{"rJU", "user_id"}, {"rPRJR", "roomId"}};
    const AccountId host = houseHost(local.context());
    const int kitchen = local.context().world.userOf(host)->room()->listedId();
    ScriptedPlayer dan(local, "Dan");
    // Dan has to be in a room of his own for `rJU`, which names a player and not a room.
    dan.join(privateTable());
    for (const Case& each : cases) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(fmt::format("{}, failing write {}", each.command, nth));
            // Table and players are new in each round, because the one before may have moved Ann
            // and seated Cat.
            Room& pair = local.context().world.addTable(Zone::PRIVATE_ROOMS, "Pair", 2);
            openPrivateTable(local.context(), pair, {5, 10}, 20, 1000);
            std::vector<std::unique_ptr<ScriptedPlayer>> players;
            for (const char* name : {"Ann", "Bob", "Cat"}) {
                // Held by pointer, so the references to players stay good while the vector grows.
                auto& player = *players.emplace_back(std::make_unique<ScriptedPlayer>(local, name));
                local.context().accounts.addExperience(player.id, levelAt(LONG_LEVEL).start);
                player.enter(Zone::PRIVATE_ROOMS);
                player.callEveryTurn();
            }
            ScriptedPlayer& leaver = *players[0];
            ScriptedPlayer& cat = *players[2];
            // Done before the fault is set, so that its write is not counted among the command's.
            local.context().relations.makeBuddies(leaver.id, host);
            players[0]->sit(pair, 400);
            players[1]->sit(pair, 400);
            cat.join(pair);
            cat.tableCommand("sBI", {{"buyin", 400}, {"seat", 255}});
            // Both seats are taken, so Cat's buy-in must leave her waiting with no chips moved.
            // Had she been seated already, the rest would prove nothing.
            ASSERT_EQ(stakeInFile(cat.id), 0);

            bool struck = false;
            {
                const WriteFault fault(database(), nth);
                const int target = each.command == "rJU" ? dan.id : kitchen;
                leaver.command(each.command, {{std::string(each.parameter), target}});
                struck = fault.struck();
            }
            const bool moved = local.context().world.userOf(leaver.id)->room() != &pair;
            // Either Ann has left and heard no refusal, or she is still at the table and was
            // refused.
            EXPECT_EQ(moved, leaver.messages("refused").empty()) << "Where Ann is and what she was told differ.";
            catchUp(&pair);
            double total = 0;
            for (const auto& player : players) {
                SCOPED_TRACE(player->account().name);
                const User& user = *local.context().world.userOf(player->id);
                const double stack = user.room() == &pair ? stackAt(pair, user) : 0;
                EXPECT_EQ(stakeInFile(player->id), stack) << "The seat in memory is not the one in the file.";
                total += chipsOf(*player);
            }
            // Hands move chips among these three but make none, so the sum stays that of three new
            // accounts.
            EXPECT_EQ(total, 3 * Accounts::STARTING_CHIPS);
            // Cat has been told of a seat exactly when she has one, whichever write was lost.
            EXPECT_EQ(stackAt(pair, *local.context().world.userOf(cat.id)) > 0, !cat.replies("sitOK").empty());
            ASSERT_FALSE(HasFailure());
            // The round without a failure must do everything, or a server that refused each
            // request would pass.
            if (!struck) {
                EXPECT_TRUE(moved);
                EXPECT_THAT(cat.replies("sitOK"), SizeIs(1));
                break;
            }
        }
    }
}

TEST_F(WritesThatFail, AReportsPictureThatCouldNotBeKeptCanBeSentAgain) {
    const std::string picture = "\xFF\xD8\xFF picture";
    const HttpRequest upload{true, "/upload_image.php?id=" + field(ann.id) + "&ulid=" + ann.session, picture};
    const Form report{{"type", "1"}, {"user_dbid", field(ann.id)}, {"description", "Stuck"}, {"ulid", ann.session}};
    const auto keptPicture = [&] {
        return file.row("SELECT coalesce(picture, '') FROM reports ORDER BY id DESC").value().text(0);
    };
    // Each entry sets up a failure and returns the function that ends it, so the same checks serve
    // both.
    const std::vector<std::pair<std::string_view, std::function<std::function<void()>(const std::filesystem::path&)>>>
        faults{
            {"the picture's file cannot be written",
             [](const std::filesystem::path& place) {
                 // A folder in the picture's place makes it impossible to write a file of that
                 // name.
                 std::filesystem::create_directories(place);
                 return [place] { std::filesystem::remove(place); };
             }},
            {"the database fails",
             [this](const std::filesystem::path&) {
                 // std::function needs something it can copy and a fault cannot be copied, so a
                 // shared pointer holds it. Letting go of that pointer destroys the fault and
                 // clears its hook.
                 auto fault = std::make_shared<WriteFault>(database(), 1);
                 return [fault]() mutable { fault.reset(); };
             }},
        };
    for (const auto& [fault, arrange] : faults) {
        SCOPED_TRACE(std::string(fault));
        ASSERT_EQ(local.post("report-problem.php", report).body, "success=1");
        const std::string id = field(file.number("SELECT max(id) FROM reports"));
        const std::filesystem::path place = local.context().deployment.dataFolder / "reports" / (id + ".jpg");
        // Comes after the report is posted: the path needs the report's id, and the first write to
        // fail must be one of the upload's.
        const auto mend = arrange(place);
        EXPECT_NE(local.answer(upload).status, HttpResponse::OK);
        EXPECT_EQ(keptPicture(), "") << "The report was marked with a picture that was never kept.";
        mend();
        // The very same request again, which works only if the failed attempt did not use up the
        // report's chance of a picture.
        EXPECT_EQ(local.answer(upload).status, HttpResponse::OK);
        EXPECT_EQ(keptPicture(), "reports/" + id + ".jpg");
        EXPECT_EQ(readFile(place), picture);
    }
}

TEST_F(WritesThatFail, ABuddyAcceptedAndAJackpotDrawnWhileTheFileIsHeldAreDoneOnceItIsFree) {
    const auto pushes = [&] {
        std::vector<std::string> names;
        for (const Reply& push : ann.replies("sADM")) names.push_back(push.text(4));
        return names;
    };
    const AccountId house = local.table("Piccadilly").users().back()->account();
    // Sent while the file is still free, so that it is the acceptance, not the request, that meets
    // the lock.
    ann.command("sAB", {{"id", house}});
    file.run("BEGIN EXCLUSIVE");
    local.advance(10);
    file.run("COMMIT");
    EXPECT_THAT(pushes(), IsEmpty()) << "An acceptance was told that the file did not have.";
    // The acceptance must be tried again by itself, as nobody asks a second time.
    local.advance(2);
    EXPECT_TRUE(local.context().relations.areBuddies(ann.id, house));
    EXPECT_THAT(pushes(), ElementsAre("mUABR"));

    // Otherwise the buddy's push would still be in the list and spoil the checks of the draw.
    ann.forget();
    const double end = file.number("SELECT end FROM jackpot");
    // Stops one second before the draw: with an end of 5000 and a clock at 4000, it advances 999.
    // The 30 seconds under the lock then carry it past the end.
    local.advance(end - local.context().scheduler.now() - 1);
    double chipsBefore = 0;
    // Added up over all accounts, so the payment shows whoever wins.
    for (const Account& account : local.context().accounts.all()) chipsBefore += account.chips;
    file.run("BEGIN EXCLUSIVE");
    local.advance(30);
    file.run("COMMIT");
    EXPECT_THAT(pushes(), IsEmpty()) << "A draw was told that the file did not have.";
    local.advance(2);
    ASSERT_THAT(pushes(), ElementsAre("mPJW"));
    double chipsAfter = 0;
    for (const Account& account : local.context().accounts.all()) chipsAfter += account.chips;
    const Fields win = ann.last("sADM").list(7, '|');
    EXPECT_GT(win.number(2), 0);
    // A draw tried several times under the lock and paid each time would make the difference a
    // multiple of the prize.
    EXPECT_EQ(chipsAfter - chipsBefore, win.number(2)) << "The jackpot was paid other than once.";
    EXPECT_GT(file.number("SELECT end FROM jackpot"), end) << "No next jackpot was set going.";
}

TEST_F(WritesThatFail, ASitAndGoBuyInThatTheFileCannotTakeIsRefusedAsTheClientUnderstands) {
    const Room& cup = local.table("Rookie Cup");
    ann.enter(Zone::SIT_N_GO);
    ann.join(cup);
    // Asked for before the lock, so that only the buy-in meets it.
    ann.tableCommand("tSU", {{"seat", 0}});
    file.run("BEGIN EXCLUSIVE");
    ann.tableCommand("sBI", {});
    file.run("COMMIT");
    EXPECT_THAT(ann.replies("sitKO"), SizeIs(1));
    EXPECT_THAT(ann.messages("refused"), IsEmpty());
    EXPECT_EQ(stakeInFile(ann.id), 0);
    // The same seat again: the refusal must not have left it taken, nor Ann half seated.
    ann.tableCommand("tSU", {{"seat", 0}});
    ann.tableCommand("sBI", {});
    EXPECT_THAT(ann.replies("sitOK"), SizeIs(1));
}

} // namespace
} // namespace fennimar::server
