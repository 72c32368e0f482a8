/*
 * Turns table events into worded chat lines in two logs: one for the dealer's hands, wins and
 * rewards, one for arrivals, gifts and speech. Events that carry a server user id look that user
 * up in the room first, and a missing user drops the line, except that a shown winning hand can
 * fall back to its seat number. HTML stripping is switched off only for lines with bold parts and
 * for speech, whose angle brackets are escaped here.
 */
#include "game/play/TableLog.h"

#include <fmt/core.h>

#include "game/chat/ChatHandler.h"
#include "game/play/PotAward.h"
#include "game/play/SeatRecord.h"
#include "platform/core/Text.h"
#include "session/ServerConnection.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringUtil.h"
#include "style/Colour.h"

namespace fennimar {

namespace {

constexpr ChatFilters KEEPS_MARKUP{.stripHtml = false};
// Stripping can be off because withoutTags() has already turned the angle brackets into entities.
// The profanity check applies to the bodies passed to said() and adminSaid().
constexpr ChatFilters SPEECH{.profanityCheck = true, .stripHtml = false};

std::string nameOf(const User& user) {
    return user.getVariable("realName");
}

// The seat check guards the array index, so a user without a seat gets the default colour.
std::string_view colourOf(int seat) {
    return isSeat(seat) ? Colour::SEAT_COLOURS[seat] : ChatMessageData::DEFAULT_COLOUR;
}

bool isPlayer(int sfid) {
    return sfid == ServerConnection::Instance().getMyUserId();
}

// Strips the text first, so that the only tags left are the pair added here. The line must be sent
// with KEEPS_MARKUP for that pair to survive.
std::string bold(std::string_view text) {
    return "<b>" + StringUtil::stripHTML(text) + "</b>";
}

/// A body whose sender did not escape it still brings no markup or links.
std::string withoutTags(std::string_view body) {
    // Ampersands are left as they are, so a body that its sender did escape is not escaped twice.
    return replaceAll(replaceAll(body, "<", "&lt;"), ">", "&gt;");
}

std::string withArticle(const std::string& noun) {
    // Tests where the first vowel stands: "Umbrella" has it at 0 and takes "an", "Beer" at 1 and
    // takes "a". A noun with no vowel, or an empty one, gives npos and also takes "a".
    const bool beginsWithVowel = noun.find_first_of("aeiouAEIOU") == 0;
    return (beginsWithVowel ? "an " : "a ") + noun;
}

} // namespace

TableLog::TableLog(Room& room) : _room(&room), _userChat(make<ChatHandler>()), _dealerChat(make<ChatHandler>(true)) {
    _userChat->setRoomId(room.getId());
}

void TableLog::onDispose() {
    _userChat->dispose();
    _dealerChat->dispose();
    Object::onDispose();
}

void TableLog::newHand() {
    _dealerChat->addMessage(SeparatorChatMessageData());
}

void TableLog::gameId(const std::string& id) {
    _dealerChat->addMessage(ChatMessageData("Game ID: " + bold(id), KEEPS_MARKUP));
}

void TableLog::dealt(const Fields& cards) {
    // The ten arrives as the single letter T, so "Th" and "9c" are written as "10h, 9c".
    const std::string pair = replaceAll(cards.text(0) + ", " + cards.text(1), "T", "10");
    _dealerChat->addMessage(ChatMessageData("You were dealt: " + pair));
}

void TableLog::action(int sfid, int seat, const std::string& text) {
    const User* user = _room->getUser(sfid);
    if (user && isSeat(seat)) _dealerChat->addMessage(UserChatMessageData(nameOf(*user), colourOf(seat), text));
}

// A hand that is not shown goes through action(), which writes nothing unless the user is in the
// room and `seat` is a seat. A shown hand is still reported after the winner has left, under the
// seat that it was won from: winner.seat 3 gives "[Seat #4]". Without a valid seat there either,
// nothing is written.
void TableLog::award(const std::string& potName, const PotWinner& winner, int seat) {
    const std::string amount = MoneyUtil::getLongCashString(winner.amount);
    if (!winner.showsHand) return action(winner.userId, seat, fmt::format("won {} (${})", potName, amount));

    const std::string text = fmt::format("won {}(${}) with {}", potName, amount, bold(winner.handText));
    if (const User* user = _room->getUser(winner.userId); user && isSeat(seat)) {
        _dealerChat->addMessage(UserChatMessageData(nameOf(*user), colourOf(seat), text, KEEPS_MARKUP));
    } else if (isSeat(winner.seat)) {
        _dealerChat->addMessage(ChatMessageData(fmt::format("[Seat #{}] {}", winner.seat + 1, text), KEEPS_MARKUP));
    }
}

void TableLog::experience(int points, const std::string& reason) {
    _dealerChat->addMessage(ChatMessageData(fmt::format("+{} experience for {}", points, reason)));
}

void TableLog::cashBonus(double bonus, const std::string& reason) {
    const std::string amount = MoneyUtil::getLongCashString(bonus);
    _dealerChat->addMessage(ChatMessageData(fmt::format("+${} cash bonus for {}", amount, reason)));
}

void TableLog::promotion(int sfid, int level) {
    const User* user = _room->getUser(sfid);
    if (!user) return;
    const std::string who = isPlayer(sfid) ? "You were" : toUpper(nameOf(*user)) + " was";
    _dealerChat->addMessage(ChatMessageData(fmt::format("{} promoted to level {}!", who, level)));
}

void TableLog::joined(int sfid, int seat) {
    const User* user = _room->getUser(sfid);
    if (user) _userChat->addMessage(UserChatMessageData(nameOf(*user), colourOf(seat), "joined the table"));
}

// Takes the name instead of an id, so the line does not depend on the user still being in the
// room.
void TableLog::left(const std::string& name, int seat) {
    _userChat->addMessage(UserChatMessageData(name, colourOf(seat), "left the table"));
}

void TableLog::giftBought(int buyerSfid, int receiverSfid, const std::string& giftName) {
    const User* buyer = _room->getUser(buyerSfid);
    const User* receiver = _room->getUser(receiverSfid);
    if (!buyer || !receiver) return;

    std::string line = (isPlayer(buyerSfid) ? "You" : nameOf(*buyer)) + " bought ";
    // The receiver is left out when buyers treat themselves, which gives "You bought a Beer"
    // instead of "You bought you a Beer".
    if (receiver != buyer) line += (isPlayer(receiverSfid) ? "you" : nameOf(*receiver)) + " ";
    _userChat->addMessage(ChatMessageData(line + withArticle(giftName)));
}

void TableLog::said(const User& sender, int seat, const std::string& body) {
    _userChat->addMessage(UserChatMessageData(nameOf(sender), colourOf(seat), withoutTags(body), SPEECH));
}

void TableLog::adminSaid(const std::string& body) {
    _userChat->addMessage(UserChatMessageData("ADMIN", ChatMessageData::ADMIN_COLOUR, withoutTags(body), SPEECH, true));
}

} // namespace fennimar
