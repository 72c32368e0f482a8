/*
 * Keeps each player's bonus cards as rows of bonus_cards and reads them afresh for each request,
 * so no hand is held in memory. Cards come in through giveBonusCard, which keeps the hand within
 * five different faces, and go out one at a time through takeCard or all together when a prize is
 * claimed. A shared card leaves the hand for shared_cards under a random code, and the first
 * player with room for it who presents the code gets it. Changes to a hand are followed by a push
 * of the new list to its owner.
 */
#include "server/features/rewards/BonusCards.h"

#include <algorithm>

#include "platform/core/Digest.h"
#include "server/poker/HandValue.h"

namespace fennimar::server {
namespace {

constexpr std::size_t HAND_SIZE = 5;
constexpr std::size_t SHARE_CODE_BYTES = 12;

struct Prize {
    std::string_view hand;
    double chips;
};

/// In the order of `poker::Category`, from a pair up.
constexpr auto PRIZES = std::to_array<Prize>({
    {"One Pair", 5'000},
    {"Two Pair", 15'000},
    {"Three of a Kind", 30'000},
    {"Straight", 75'000},
    {"Flush", 100'000},
    {"Full House", 150'000},
    {"Four of a Kind", 500'000},
    {"Straight Flush", 1'500'000},
    {"Royal Flush", 5'000'000},
});

// Each stored face has to be one that Card::parse accepts, since value() throws on an empty
// result. Faces that come from drawBonusCard are written by Card::code.
poker::Cards handOf(Context& server, AccountId account) {
    poker::Cards hand;
    for (const Fields& row : server.database.rows("SELECT face FROM bonus_cards WHERE account = ?", account)) {
        hand.push_back(poker::Card::parse(row.text(0)).value());
    }
    return hand;
}

bool holds(const poker::Cards& hand, const std::string& face) {
    return std::ranges::find(hand, face, &poker::Card::code) != hand.end();
}

/// From 1; 0 for a hand that wins nothing.
int prizeNumber(const Command& command) {
    // The category doubles as a place in PRIZES, one higher than the index: two pair is 2 and
    // finds PRIZES[1], 15,000 chips. A change to the order of either breaks the payout.
    return static_cast<int>(poker::HandValue(handOf(command.server, command.sender.id)).category());
}

void announceCards(Context& server, AccountId account) {
    server.world.sendTo(account, "rPU", record(':', "bonus_cards", bonusCardList(server, account)));
}

/// Takes the card that the command names out of the sender's hand, and gives its face.
std::optional<std::string> takeCard(const Command& command) {
    // The account in the condition keeps a player from removing a card of somebody else's by its
    // id. Deleting and reading in one statement means that a repeated request finds no row and
    // gets nothing. As the handler of sBCD this simply discards the card, and the returned face
    // goes unused.
    const auto taken =
        command.server.database.row("DELETE FROM bonus_cards WHERE id = ? AND account = ? RETURNING face",
                                    command.params["cardDBID"].integer(), command.sender.id);
    if (!taken) return std::nullopt;
    announceCards(command.server, command.sender.id);
    return taken->text(0);
}

void sendPrizes(const Command& command) {
    const auto write = [](const Prize& prize) { return record('|', prize.hand, prize.chips); };
    command.user.send("rBCP", listOf(PRIZES, ',', write), prizeNumber(command));
}

void share(const Command& command) {
    // The card leaves the hand before its code exists, so the sharer cannot keep it and give it
    // away as well.
    const auto face = takeCard(command);
    if (!face) return;
    const std::string code = toHex(secureRandomBytes(SHARE_CODE_BYTES));
    command.server.database.run("INSERT INTO shared_cards (code, face, sharer) VALUES (?, ?, ?)", code, *face,
                                command.sender.id);
    command.user.send("rBCS", code, *face);
}

void claimPrize(const Command& command) {
    const int number = prizeNumber(command);
    if (number == 0) return;
    const AccountId winner = command.sender.id;
    const double chips = PRIZES.at(number - 1).chips;
    // The whole hand goes, with the cards that had no part in the win: a pair among five cards
    // costs all five. The prize was worked out above, because the hand can no longer be valued
    // after this.
    command.server.database.run("DELETE FROM bonus_cards WHERE account = ?", winner);
    command.server.accounts.credit(winner, chips);
    announceCards(command.server, winner);
    command.user.sendReply(adminPush("mBCP", 0, winner, winner, chips));
}

// The answer describes the state before the claim. A successful claimer therefore sees false for
// tooManyCards, alreadyClaimed and alreadyOwned, as the row and the hand were read before the card
// was given.
Json claim(Context& server, AccountId account, const std::string& code) {
    const auto shared = server.database.row("SELECT face, sharer, claimed FROM shared_cards WHERE code = ?", code);
    if (!shared) return Json::object({{"available", false}});

    const std::string& face = shared->text(0);
    const poker::Cards hand = handOf(server, account);
    const bool isFull = hand.size() >= HAND_SIZE;
    // A player who has no room or already holds the face leaves the code unclaimed, so it still
    // works for another player, or for the same one later.
    if (!isFull && !shared->flag(2) && !holds(hand, face)) {
        server.database.run("UPDATE shared_cards SET claimed = 1 WHERE code = ?", code);
        giveBonusCard(server, account, face);
    }
    return Json::object({
        {"available", true},
        {"tooManyCards", isFull},
        {"alreadyClaimed", shared->flag(2)},
        {"alreadyOwned", holds(hand, face)},
        {"faceValue", face},
        {"sharerFirstName", server.accounts.get(shared->integer(1)).name},
    });
}

HttpResponse claimSharedCard(const Visit& visit) {
    const auto account = visit.sessionAccount("user_id");
    if (!account) return HttpResponse::notSignedIn();
    return HttpResponse::json(
        {{"success", 1}, {"bonuscard_response", claim(visit.server, account->id, visit.fields.text("bonuscard"))}});
}

} // namespace

void addBonusCards(Routes& routes) {
    routes.addCommands({{"gBCP", sendPrizes}, {"gBCS", share}, {"sBCD", takeCard}, {"sBCCP", claimPrize}});
    routes.addPosts({{"mobile/bonuscard.php", claimSharedCard}});
}

// Each card is its id and face joined by a bar, and cards are parted by commas. The id is what the
// client sends back as cardDBID to share or discard a card.
std::string bonusCardList(Context& server, AccountId account) {
    return listOf(server.database.rows("SELECT id, face FROM bonus_cards WHERE account = ? ORDER BY id", account), ',',
                  [](const Fields& card) { return listOf(card, '|'); });
}

// Only chooses a card and stores nothing. The daily bonus keeps the face in its offer and hands it
// over when the bonus is paid.
std::string drawBonusCard(Context& server, AccountId account) {
    const poker::Cards hand = handOf(server, account);
    if (hand.size() >= HAND_SIZE) return "";
    poker::Cards deck = poker::allCards();
    std::erase_if(deck, [&](const poker::Card& card) { return holds(hand, card.code()); });
    return server.random.pick(deck).code();
}

void giveBonusCard(Context& server, AccountId account, const std::string& face) {
    const poker::Cards hand = handOf(server, account);
    // The checks are made again here because the hand may have changed since the card was drawn.
    // The empty face is what drawBonusCard gives for a full hand.
    if (face.empty() || hand.size() >= HAND_SIZE || holds(hand, face)) return;
    server.database.run("INSERT INTO bonus_cards (account, face) VALUES (?, ?)", account, face);
    announceCards(server, account);
}

} // namespace fennimar::server
