/*
 * Drives the server's tables directly, without a network, and records what each person is sent. A
 * command goes straight to the room's extension, and replies return through send, which keeps them
 * for heard and last and opens a request when a player must act. The fixture moves a simulated
 * clock from one scheduled event to the next until a condition holds, and playHand combines the
 * two by answering requests until the hand ends.
 */
#include "tests/server/tables/TableFixture.h"

#include <span>
#include <stdexcept>

namespace fennimar::server {
namespace {

AccountId openAccount(Context& context, const std::string& name, double chips) {
    Account account;
    account.name = name;
    account.chips = chips;
    return context.accounts.create(account);
}

} // namespace

TablePlayer::TablePlayer(Context& context, const std::string& name, double chips)
    : account(openAccount(context, name, chips)), _context(context) {
    // Logging in comes after the members are set up, since it hands out this object as the
    // connection that receives messages.
    context.world.logIn(account, Zone::LONDON, this);
}

void TablePlayer::send(std::string message) {
    const Json json = Json::read(message);
    if (json["op"].text() == "roomVars") {
        transcript.push_back("V " + listOf(json["vars"].members(), ' ', [](const auto& each) { return each.first; }));
    }
    if (json["op"].text() != "reply") return;

    std::vector<std::string> fields;
    for (const Json& item : json["fields"].items()) fields.push_back(item.text());
    const Reply& reply = _replies.emplace_back(std::move(fields));
    transcript.push_back(reply.name());
    // A newer request replaces the one before, so an answer carries the latest number.
    if (reply.name() == "rDB") request = reply;
    if (reply.name() == "pck") ++handsDealt;
    if (reply.name() == "cb") _bonuses += reply.number(2);
}

void TablePlayer::join(Room& room) {
    _context.world.join(user(), room);
    command("sCR");
}

void TablePlayer::leave() {
    _context.world.join(user(), _context.world.lobby(Zone::LONDON));
    // A request left open would make playHand pick this player, who is no longer at the table.
    request.reset();
}

void TablePlayer::command(std::string_view name, Json::Members params) {
    user().room()->extension()->onCommand(user(), name, Json::object(std::move(params)));
}

void TablePlayer::sit(Room& room, double chips, Json::Members choices) {
    if (user().room() != &room) join(room);
    command("tSU", {{"seat", 0}});
    choices.emplace_back("buyin", chips);
    command("sBI", std::move(choices));
}

void TablePlayer::bet(double chips) {
    answer("aBR", {{"amount", chips}});
}

void TablePlayer::answer(std::string_view name, Json::Members params) {
    params.emplace_back("id", request.value().integer(7));
    // Cleared before the command goes out, because the server may ask again before command returns
    // and that new request must survive.
    request.reset();
    command(name, std::move(params));
}

std::vector<std::string> TablePlayer::heard(std::string_view name) const {
    std::vector<std::string> found;
    for (const Reply& reply : _replies) {
        // The first two fields are skipped, so the text of an rDB starts with field 2, the amount
        // that call bets.
        if (reply.name() == name) found.push_back(listOf(std::span(reply.all()).subspan(2), ' '));
    }
    return found;
}

std::string TablePlayer::last(std::string_view name) const {
    const auto found = heard(name);
    return found.empty() ? "nothing" : found.back();
}

void TablePlayer::forget() {
    // The open request, the count of hands and the bonuses are kept, so the player can still
    // answer and bank stays right.
    _replies.clear();
    transcript.clear();
}

double TablePlayer::stack() const {
    // Entries have the form id:chips and are separated by semicolons; with 7:500;8:495, user 8 has
    // 495. Somebody without an entry has 0.
    for (const std::string& entry : Fields(user().room()->variables().text("cash"), ';')) {
        const Fields parts(entry, ':');
        if (parts.integer(0) == user().id()) return parts.number(1);
    }
    return 0;
}

Room& TableFixture::publicTable(std::string_view name) {
    // Room ids are taken to run from 1 without a gap, as the search ends at the first id that has
    // no room.
    for (int id = 1; context.world.room(id); ++id) {
        if (context.world.room(id)->name() == name) return *context.world.room(id);
    }
    throw std::invalid_argument("no such table");
}

Room& TableFixture::privateTable(Context& context) {
    Room& room = context.world.addTable(Zone::PRIVATE_ROOMS, "Kitchen", 9);
    openPrivateTable(context, room, {5, 10}, 20, 1000);
    return room;
}

void TableFixture::runUntil(const std::function<bool()>& done, double seconds) {
    const double limit = context.scheduler.now() + seconds;
    while (!done()) {
        const auto due = context.scheduler.nextDue();
        // An event beyond the limit is not run: from time 100 with 60 seconds allowed, one due at
        // 161 throws.
        if (!due || *due > limit) throw std::runtime_error("the table has stalled");
        context.scheduler.advanceTo(*due);
    }
}

TablePlayer& TableFixture::awaitTurn(TablePlayer& player) {
    // Nobody else's request is answered meanwhile, so other people's turns pass only by the
    // server's time-out.
    runUntil([&] { return player.request.has_value(); });
    return player;
}

void TableFixture::playHand(const Room& room, const std::function<void(TablePlayer&)>& act) {
    const auto isIdle = [&] { return room.variables().text("turnProgress") == "0"; };
    // Returns at once when a hand is already running, and otherwise waits for the next to start.
    runUntil(std::not_fn(isIdle));
    const auto asked = [&] {
        return std::ranges::find_if(people, [](const auto& each) { return each.request.has_value(); });
    };
    while (!isIdle()) {
        runUntil([&] { return isIdle() || asked() != people.end(); });
        // The act has to answer the request; if it stayed open, this loop would repeat without
        // time passing.
        if (!isIdle()) act(*asked());
    }
}

} // namespace fennimar::server
