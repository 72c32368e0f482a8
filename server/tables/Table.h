#pragma once

#include <map>
#include <optional>

#include "server/core/RoomExtension.h"
#include "server/tables/Dealer.h"
#include "server/tables/TableKing.h"

namespace fennimar::server {

/// What cash tables and sit-and-gos have in common: seats, house players, gifts and one hand after another.
///
/// Hands are dealt only while a person is in the room, so an unwatched table has no timer and costs nothing.
class Table : public RoomExtension, protected Dealer::Listener {
public:
    /// Seats the house players; to be called once the room has the table as its extension.
    void open() { proceed(); }
    void stackDeck(StackedDeck deck) { _dealer.stack(std::move(deck)); }

    void onJoined(User& user) final;
    void onLeaving(User& user) override;
    void onLeft(const User& user) final;
    void onCommand(User& user, std::string_view name, const Json& params) final;
    void onHousePlayerInvited(AccountId account) final;
    std::vector<TakenSeat> takenSeats() const final { return _seats.taken(); }

protected:
    Table(Context& context, Room& room, const TableRules& rules);

    /// Commands that only one kind of table knows; `seat` is null for a spectator.
    virtual void onOwnCommand(User& /*user*/, Seat* /*seat*/, std::string_view /*name*/, const Json& /*params*/) {}
    /// Sends the terms on which the user can have the seat, which is then kept for a while.
    virtual void sendOffer(const User& user, int seat) = 0;
    virtual void buyIn(User& user, const Json& params) = 0;
    /// Settles with a player whose seat is about to be freed.
    virtual void cashOut(const Seat& seat) = 0;
    /// Fills and frees seats as things now stand. Called after anything at all has happened.
    virtual void arrangeSeats() = 0;
    /// Called once after each hand, before the seats are arranged.
    virtual void tidyUp() = 0;
    virtual Chips houseStack() = 0;
    /// Those of the next hand; nothing while none may be dealt.
    virtual std::optional<poker::Blinds> nextBlinds() const = 0;
    virtual bool isOpen() const { return true; }
    /// Those who wait for a seat, first come first.
    virtual std::vector<const User*> waitingList() const { return {}; }

    /// Moves the table on: arranges the seats, tells the spectators and sets the next hand going. Within a
    /// transaction, once it has ended.
    void proceed();

    /// Those that are neither taken nor kept for somebody.
    std::vector<int> freeSeats();
    /// The seat kept for the user, or else any free one.
    std::optional<int> seatFor(const User& user);
    bool isKeepingSeats() const { return !_offers.empty(); }
    Seat& sitDown(User& user, int number, Chips stack);
    void standUp(Seat& seat);
    void refuseSeat(const User& user, std::string_view reason);
    void offerSeat(User& user);

    /// Brings or sends home house players until there are as many as `wanted`, if the free seats allow.
    void setHousePlayers(int wanted);
    int housePlayersWanted() const { return _housePlayersWanted; }
    void showBlinds(poker::Blinds blinds);

    Context& _context;
    Room& _room;
    const TableRules _rules;
    Seats _seats;
    Dealer _dealer;

    static constexpr int OFFER_SECONDS = 30;

private:
    struct Offer {
        int seat = 0;
        Timer expiry;
    };

    /// All that decides what each spectator is told about the waiting list.
    struct QueueState {
        std::vector<const User*> waiting;
        std::vector<const User*> offered;
        bool isOpen = false;
        bool hasFreeSeat = false;

        bool operator==(const QueueState&) const = default;
        /// As "rWLU" gives it: the number waiting and the user's place in the list (0 for none), or -1 and 0 while
        /// the user can have a seat.
        std::pair<int, int> newsFor(const User& user, int place) const;
        /// Counted from 1; 0 for none.
        int placeOf(const User& user) const;
    };

    void onHandEnded(const Participants& participants) final;
    void proceedNow();

    void onPlayerCommand(Seat& seat, std::string_view name, const Json& params);
    void synchronise(const User& user);
    void seatHousePlayer(User& user);
    void scheduleHand();
    QueueState queueState();
    /// Tells each spectator what has changed for them since the last time, if anything can have.
    void tellQueues();
    void tellQueue(const User& user, std::pair<int, int> news, bool evenIfUnchanged);
    /// The next `tellQueues` looks at everyone again.
    void reviewQueues() { _toldState.reset(); }
    void buyGift(Seat& buyer, int giftId, const std::vector<Seat*>& receivers, std::string_view confirmation);

    TableKing _king;
    std::map<const User*, Offer> _offers;
    /// What each spectator was last told about the waiting list.
    std::map<const User*, std::pair<int, int>> _toldQueue;
    /// What they were told it from.
    std::optional<QueueState> _toldState;
    int _housePlayersWanted;
    Timer _nextHand;
    bool _proceedsAfterwards = false;
};

} // namespace fennimar::server
