/*
 * Opens, lists and closes the private tables, and runs one permanent table kept by a house player.
 * A creation request is validated, then opens a table and starts a timer; the creator enters with
 * a later command, which also sends the invitations. Whenever someone leaves a private room, the
 * world's callback schedules a check that closes the room if no people are left. The room map is
 * keyed by the listed number, which is separate from the world's room id.
 */
#include "server/features/lobby/PrivateRooms.h"

#include <algorithm>

#include "server/features/lobby/Lobby.h"
#include "server/features/site/BannedWords.h"
#include "server/tables/Tables.h"

namespace fennimar::server {
namespace {

using Terms = PrivateRooms::Terms;

constexpr int SEATS = 9;
constexpr std::size_t MAX_NAME_LENGTH = 20;
/// Beyond this, sums of chips are no longer exact.
constexpr double MAX_BUY_IN = 1e14;
/// How long a new room waits for its creator, who is out of every zone for a moment on the way to it.
constexpr double CREATOR_WAIT = 5 * MINUTE;
// The constructor takes the house players at indexes 1 to this number as guests, after the host at
// 0, so there must be at least three.
constexpr int HOUSE_HOST_GUESTS = 2;

// Amounts are rounded down before they are checked, so 10.9 becomes 10, and a name of blanks alone
// is trimmed to an empty one.
Terms termsIn(const Json& params) {
    const auto amount = [&](std::string_view name) { return std::floor(params[name].number()); };
    return {
        .name = std::string(trim(params["roomName"].text())),
        .smallBlind = amount("blindMin"),
        .bigBlind = amount("blindMax"),
        .minBuyIn = amount("buyinMin"),
        .maxBuyIn = amount("buyinMax"),
    };
}

// Gathers every fault instead of stopping at the first. Blinds of 20 and 10 with a buy-in from 5
// to 2000 give both "blindMinHigherThanMax" and "blindMaxHigherThanBuyin", as 20 > 10 and 10 >= 5.
Json::Array faultsOf(const Terms& terms) {
    const std::pair<const char*, bool> checks[] = {
        {"roomNameNotSet", terms.name.empty()},
        {"roomNameTooLong", characterCount(terms.name) > MAX_NAME_LENGTH},
        {"buyinMinNotSet", terms.minBuyIn < 1},
        {"buyinMaxNotSet", terms.maxBuyIn < 1},
        {"buyinMinHigherThanMax", terms.minBuyIn > terms.maxBuyIn},
        {"blindMinNotSet", terms.smallBlind < 1},
        {"blindMaxNotSet", terms.bigBlind < 1},
        {"blindMinHigherThanMax", terms.smallBlind > terms.bigBlind},
        {"blindMaxHigherThanBuyin", terms.bigBlind >= terms.minBuyIn},
    };
    Json::Array faults;
    for (const auto& [code, found] : checks) {
        if (found) faults.emplace_back(code);
    }
    return faults;
}

/// What the client has no validation code for.
bool isAcceptable(const Terms& terms) {
    // The parameter is unsigned because std::isalnum is undefined for negative char values.
    const auto isAllowed = [](unsigned char character) { return std::isalnum(character) || character == ' '; };
    // Only the highest buy-in needs a limit here: create calls faultsOf first, which keeps the
    // lowest buy-in and the blinds from exceeding it.
    return std::ranges::all_of(terms.name, isAllowed) && !holdsBannedWord(terms.name) && terms.maxBuyIn <= MAX_BUY_IN;
}

void refuseCreation(const User& user, std::string_view error, Json::Array faults = {}) {
    user.send("rPRRCE", Json::object({{"error", error}, {"data", Json::array(std::move(faults))}}));
}

} // namespace

// The list of house players must not be empty.
AccountId houseHost(const Context& server) {
    return server.housePlayers.all().front();
}

PrivateRooms::PrivateRooms(Context& server, Routes& routes) : _server(server) {
    routes.addCommands({
        {"rPRGUOC", std::bind_front(&PrivateRooms::sendOwnership, this)},
        {"rPRCR", std::bind_front(&PrivateRooms::create, this)},
        {"rPRFCR", std::bind_front(&PrivateRooms::finishCreation, this)},
        {"rPRGAID", std::bind_front(&PrivateRooms::list, this)},
        {"rPRCJR", std::bind_front(&PrivateRooms::check, this)},
        {"rPRJR", [this](const Command& command) { enter(command); }},
    });
    // World calls this after taking the user out of the room, so the one who left no longer counts
    // among its people.
    server.world.onRoomLeft = [this](const Room& room) {
        if (room.isPrivate() && _rooms.contains(room.listedId())) closeIfDeserted(_rooms.at(room.listedId()), 0);
    };

    const AccountId host = houseHost(server);
    Room& kitchen = open(host, {"Kitchen Table", 10, 20, 400, 2000}).room;
    kitchen.setGuestRule([&server, host](AccountId account) { return server.relations.areBuddies(host, account); });
    kitchen.extension()->onHousePlayerInvited(host);
    for (int guest = 1; guest <= HOUSE_HOST_GUESTS; ++guest) {
        kitchen.extension()->onHousePlayerInvited(server.housePlayers.all().at(guest));
    }
}

// The callback holds this object's address, so it is removed before the object goes. The world
// must still exist at this point.
PrivateRooms::~PrivateRooms() {
    _server.world.onRoomLeft = nullptr;
}

// Numbers begin at 1 and are not reused. The number given to makePrivate must equal the map key,
// since later lookups go by room.listedId(). The owner is invited because askedFor puts them
// through the same admits test as everyone else.
PrivateRooms::PrivateRoom& PrivateRooms::open(AccountId owner, const Terms& terms) {
    Room& room = _server.world.addTable(Zone::PRIVATE_ROOMS, terms.name, SEATS);
    room.makePrivate(++_lastNumber);
    room.invite(owner);
    openPrivateTable(_server, room, {terms.smallBlind, terms.bigBlind}, terms.minBuyIn, terms.maxBuyIn);
    return _rooms.emplace(_lastNumber, PrivateRoom{room, owner, terms}).first->second;
}

void PrivateRooms::closeIfDeserted(PrivateRoom& privateRoom, double seconds) {
    // The host's own table stays open even when it is empty of people.
    if (privateRoom.owner == houseHost(_server)) return;
    // Holds the two ids instead of references, because the listing or the room may be gone when
    // the timer fires.
    const auto close = [this, number = privateRoom.room.listedId(), id = privateRoom.room.id()] {
        const auto listed = _rooms.find(number);
        if (listed == _rooms.end()) return;
        Room* room = _server.world.room(id);
        // A room that has gone from the world without its listing is not listed any longer.
        if (room && room->hasPeople()) return;
        // The listing goes first: removeRoom makes the remaining house players leave, which calls
        // onRoomLeft again, and without a listing that call does nothing.
        _rooms.erase(listed);
        if (room) _server.world.removeRoom(*room);
    };
    privateRoom.closing = _server.scheduler.after(seconds, close);
}

bool PrivateRooms::ownsRoom(AccountId account) const {
    return std::ranges::any_of(_rooms, [&](const auto& entry) { return entry.second.owner == account; });
}

// An unknown number and a room closed to the sender both give null, so callers answer them alike.
PrivateRooms::PrivateRoom* PrivateRooms::askedFor(const Command& command) {
    const auto found = _rooms.find(command.params["roomId"].integer());
    return found != _rooms.end() && found->second.room.admits(command.sender.id) ? &found->second : nullptr;
}

void PrivateRooms::sendOwnership(const Command& command) {
    command.user.send("rPRGUOC", ownsRoom(command.sender.id));
}

void PrivateRooms::create(const Command& command) {
    const Terms terms = termsIn(command.params);
    if (ownsRoom(command.sender.id)) return refuseCreation(command.user, "alreadyOwnRoom");
    if (const auto faults = faultsOf(terms); !faults.empty())
        return refuseCreation(command.user, "validationFail", faults);
    if (!isAcceptable(terms)) return refuseCreation(command.user, "notAllowed");

    PrivateRoom& created = open(command.sender.id, terms);
    // Nobody has entered yet, so no departure would trigger a check; without this timer, a room
    // whose creator never arrives would stay open.
    closeIfDeserted(created, CREATOR_WAIT);
    command.user.send("rPRRC", created.room.listedId());
}

void PrivateRooms::finishCreation(const Command& command) {
    // The move may still be waiting for the transaction to be kept, so the room comes from enter
    // and not from the user.
    if (PrivateRoom* entered = enter(command))
        inviteBuddies(_server, command.user, entered->room, command.params["invitedUsers"]);
}

void PrivateRooms::list(const Command& command) {
    Json records = Json::array();
    for (const auto& [number, listed] : _rooms) {
        if (!listed.room.admits(command.sender.id)) continue;
        records.push(Json::object({
            {"room_id", number},
            {"room_name", listed.terms.name},
            {"first_name", _server.accounts.get(listed.owner).name},
            {"blind_min", listed.terms.smallBlind},
            {"blind_max", listed.terms.bigBlind},
            {"buyin_min", listed.terms.minBuyIn},
            {"buyin_max", listed.terms.maxBuyIn},
            {"player_count", listed.room.extension()->takenSeats().size()},
        }));
    }
    command.user.send("rPRGAID", Json::object({{"records", std::move(records)}}));
}

void PrivateRooms::check(const Command& command) {
    const PrivateRoom* asked = askedFor(command);
    if (!asked) return command.user.send("rPRCJRE");
    // Gives both ids of the room. The first private table has number 1, but its world id is above
    // 10, since the ten lobbies are created before it.
    command.user.send("rPRCJR", Json::object({{"roomId", asked->room.listedId()}, {"serverRoomId", asked->room.id()}}));
}

PrivateRooms::PrivateRoom* PrivateRooms::enter(const Command& command) {
    PrivateRoom* asked = askedFor(command);
    // World::join leaves the user's zone as it is, so only someone already logged into the private
    // rooms' zone may enter.
    if (!asked || command.user.zone() != Zone::PRIVATE_ROOMS) {
        command.user.send("rPRRJE");
        return nullptr;
    }
    _server.world.join(command.user, asked->room);
    return asked;
}

} // namespace fennimar::server
