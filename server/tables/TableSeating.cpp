/*
 * Hands out the seats: offers, sitting down, standing up, the news for those who wait, and the
 * house players who fill the gaps. A seat counts as free when it is neither taken nor in _offers.
 * Seating and standing up both clear what spectators were told, so the next tellQueues sends them
 * the news again; otherwise it compares states and stays silent if nothing differs.
 */
#include <algorithm>
#include <unordered_map>

#include "server/core/Context.h"
#include "server/tables/Table.h"

namespace fennimar::server {
namespace {

/// What "rWLU" gives as the number of people waiting while a seat can be had.
constexpr int NO_QUEUE = -1;

} // namespace

std::vector<int> Table::freeSeats() {
    std::vector<int> numbers;
    for (int number = 0; number < _room.seats(); ++number) {
        if (!_seats.at(number)) numbers.push_back(number);
    }
    for (const auto& [user, offer] : _offers) std::erase(numbers, offer.seat);
    return numbers;
}

std::optional<int> Table::seatFor(const User& user) {
    if (!isOpen()) return std::nullopt;
    if (const auto offer = _offers.find(&user); offer != _offers.end()) return offer->second.seat;
    const auto numbers = freeSeats();
    return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

void Table::offerSeat(User& user) {
    const auto number = seatFor(user);
    if (!number) return refuseSeat(user, "No seat is free");

    // Asking again does not keep the seat any longer.
    if (!_offers.contains(&user)) {
        // The timer may outlast the user, so it keeps account and id instead of a pointer. A
        // different id means the account has come back as another user; an offer already gone ends
        // it as well.
        const auto expire = [this, account = user.account(), id = user.id()] {
            User* offered = _context.world.userOf(account);
            if (!offered || offered->id() != id || _offers.erase(offered) == 0) return;
            offered->send("rBIT");
            proceed();
        };
        _offers[&user] = {*number, _context.scheduler.after(OFFER_SECONDS, expire)};
    }
    sendOffer(user, *number);
}

void Table::refuseSeat(const User& user, std::string_view reason) {
    user.send("sitKO", reason);
    _toldQueue.erase(&user);
    reviewQueues();
}

Seat& Table::sitDown(User& user, int number, Chips stack) {
    _offers.erase(&user);
    user.setVariables({{"table_cash", stack}});
    // The client turns the table to the player's own seat before it reads that seat's record.
    user.send("sitOK", number);
    user.setSpectator(false);
    Seat& seat = _seats.take(number, user, stack);
    _seats.publish();
    _room.send("rPS", number, user.id());
    _toldQueue.clear();
    reviewQueues();
    return seat;
}

void Table::standUp(Seat& seat) {
    User& user = *seat.user;
    const int number = seat.number;
    // The dealer must let go of the player before the seat is cashed out, and the seat must hold
    // its player until then. After free the seat is no longer used, hence the copied number.
    _dealer.release(seat);
    cashOut(seat);
    user.send("rSTOK");
    user.setSpectator(true);
    user.setVariables({{"table_cash", std::nullopt}, {"item_id", std::nullopt}});
    _seats.free(number);
    _seats.publish();
    _room.send("rPST", user.id(), number, user.shownName());
    _toldQueue.clear();
    reviewQueues();
}

// With three waiting and no free seat, the second in line gets {3, 2}, and a spectator outside the
// list {3, 0}.
std::pair<int, int> Table::QueueState::newsFor(const User& user, int place) const {
    if (isOpen && (hasFreeSeat || std::ranges::count(offered, &user) > 0)) return {NO_QUEUE, 0};
    return {countOf(waiting), place};
}

int Table::QueueState::placeOf(const User& user) const {
    const auto own = std::ranges::find(waiting, &user);
    return own == waiting.end() ? 0 : static_cast<int>(own - waiting.begin()) + 1;
}

Table::QueueState Table::queueState() {
    QueueState state{.waiting = waitingList(), .isOpen = isOpen(), .hasFreeSeat = !freeSeats().empty()};
    for (const auto& [user, offer] : _offers) state.offered.push_back(user);
    return state;
}

void Table::tellQueues() {
    QueueState state = queueState();
    // A command that changed none of it, such as a bet, costs nothing however many watch and wait.
    if (state == _toldState) return;
    std::unordered_map<const User*, int> places;
    for (const User* waiting : state.waiting) places.try_emplace(waiting, countOf(places) + 1);
    for (const User* user : _room.users()) {
        if (user->isHouse() || !user->isSpectator()) continue;
        const auto place = places.find(user);
        tellQueue(*user, state.newsFor(*user, place == places.end() ? 0 : place->second), false);
    }
    _toldState = std::move(state);
}

void Table::tellQueue(const User& user, std::pair<int, int> news, bool evenIfUnchanged) {
    // For a newcomer try_emplace has just stored the same news, so the comparison below finds no
    // change; isFirst makes sure it is sent.
    const auto [told, isFirst] = _toldQueue.try_emplace(&user, news);
    if (std::exchange(told->second, news) != news || isFirst || evenIfUnchanged)
        user.send("rWLU", news.first, news.second);
}

void Table::setHousePlayers(int wanted) {
    // Too many house players are sent home from the end of a list taken beforehand: with five
    // seated and three wanted, the last two log out. A negative wish counts as 0.
    auto house = _seats.where(std::not_fn(&Seat::isPerson));
    for (; countOf(house) > std::max(wanted, 0); house.pop_back()) _context.world.logOut(*house.back()->user);

    for (int seated = countOf(house); seated < wanted && !freeSeats().empty(); ++seated) {
        User* user = _context.housePlayers.bring(_room);
        if (!user) return;
        seatHousePlayer(*user);
    }
}

void Table::seatHousePlayer(User& user) {
    Random& random = _context.random;
    // Both callers have checked that a seat is free, so the list is not empty.
    const int number = random.pick(freeSeats());
    sitDown(user, number, houseStack()).temperament = {random.between(0, 1), random.between(0, 1)};
}

void Table::onHousePlayerInvited(AccountId account) {
    // While no person sits here, one free seat must remain: with one free the invitation is
    // dropped, with two it goes through.
    const std::size_t keptForTheHost = _seats.where(&Seat::isPerson).empty() ? 1 : 0;
    if (!isOpen() || freeSeats().size() <= keptForTheHost) return;
    if (User* user = _context.housePlayers.bring(_room, account)) {
        ++_housePlayersWanted;
        seatHousePlayer(*user);
        proceed();
    }
}

} // namespace fennimar::server
