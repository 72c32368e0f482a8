/*
 * Answers requests about accounts: balances, levels, personal details, awards, winning hands,
 * names, pictures and flags. Handlers read the account or its statistics and pack them into a
 * delimited record or a JSON object for the sender. The balance, experience and VIP updates share
 * one function, used both when a client asks and when announceChange reports a change made
 * elsewhere. Changes that others can see also refresh the user's variables in the world.
 */
#include "server/features/player/Profiles.h"

#include <numeric>

#include "server/accounts/Awards.h"
#include "server/accounts/Level.h"
#include "server/accounts/Pictures.h"
#include "server/features/player/SignIn.h"
#include "server/features/rewards/BonusCards.h"

namespace fennimar::server {
namespace {

using Change = Accounts::Change;
using namespace Statistic;

// The entries are separated by colons. The first is empty, for amounts below a thousand, and the
// others begin with a space that sets them off from the number.
constexpr std::string_view LONG_UNITS =
    ": THOUSAND: MILLION: BILLION: TRILLION: QUADRILLION: QUINTILLION: SEXTILLION: SEPTILLION";
// Must match LONG_UNITS entry for entry, from the empty first one and K for THOUSAND to SP for
// SEPTILLION.
constexpr std::string_view SHORT_UNITS = ": K: M: B: T: Q: QU: S: SP";

// Counted in characters. It limits the saved details and also the id that sendName echoes.
constexpr std::size_t MAX_DETAIL_LENGTH = 100;
constexpr int MAX_AGE = 150;

/// The two lists of "rXPS", each in the order in which the client reads it.
constexpr std::array COUNTED_WINS{ACE_KING,       POCKET_TENS, POCKET_JACKS, POCKET_QUEENS, POCKET_KINGS, POCKET_ACES,
                                  ANY_POCKETS,    PAIR,        TWO_PAIR,     SET,           FLUSH,        STRAIGHT,
                                  STRAIGHT_FLUSH, ROYAL_FLUSH, FULL_HOUSE,   QUADS};
// Unlike the list above, this one has no entries for single pocket pairs such as POCKET_TENS, only
// ANY_POCKETS.
constexpr std::array VALUED_WINS{FLUSH,       QUADS,    FULL_HOUSE,     ANY_POCKETS, ACE_KING, PAIR,
                                 ROYAL_FLUSH, STRAIGHT, STRAIGHT_FLUSH, SET,         TWO_PAIR};

// The last two fields are relative to the level. With 1200 experience in a level from 1000 to
// 1500, they are 200 gained and 500 needed.
std::string progressRecord(const Account& account) {
    const Level level = levelAt(account.experience);
    return record(';', account.experience, level.number, level.title, account.experience - level.start,
                  level.end - level.start);
}

std::string vipRecord(const Account& account) {
    return record(';', account.vipUntil, account.dayPassUntil);
}

// The value after the colon may be a record of its own, separated by semicolons, as for experience
// and VIP. A change of appearance has no update; it reaches clients through the user's variables.
void sendUpdate(const User& user, const Account& account, Change change) {
    switch (change) {
        case Change::CHIPS: return user.send("rPU", record(':', "cash", account.chips));
        case Change::BULLION: return user.send("rPU", record(':', "bullion", account.bullion));
        case Change::EXPERIENCE: return user.send("rPU", record(':', "xp", progressRecord(account)));
        case Change::VIP: return user.send("rPU", record(':', "elite_expires", vipRecord(account)));
        case Change::APPEARANCE: return;
    }
}

// The returned handler keeps the kind of change and reports the sender's own account.
Routes::CommandHandler updateOf(Change change) {
    return [change](const Command& command) { sendUpdate(command.user, command.sender, change); };
}

// Values are told apart by position alone. The progress and VIP records use the same separator as
// the whole, so a field added to either would move those after it.
void sendProfile(const Command& command) {
    const Account& own = command.sender;
    command.user.send("rPD", record(';', own.name, own.chips, own.bullion, progressRecord(own), 0, 0, 0, vipRecord(own),
                                    own.isChatBanned, 0, 0, bonusCardList(command.server, own.id)));
}

void sendOverview(const Command& command) {
    const auto shown = command.accountInOrOwn("dbid");
    // When the lookup yields no account, the request goes unanswered.
    if (!shown) return;
    const Relations& relations = command.server.relations;
    const Level level = levelAt(shown->experience);
    // The relations are asked from the sender towards the shown account: whether the sender
    // blocked or liked them, not the reverse.
    command.user.send("rPOD", shown->id,
                      Json::object({
                          {"level", level.number},
                          {"current_level_xp", shown->experience - level.start},
                          {"level_xp_required", level.end - level.start},
                          {"cash", shown->chips},
                          {"bullion", shown->bullion},
                          {"flag", shown->flag},
                          {"liked_count", relations.likeCount(shown->id)},
                          {"user_blocked", int{relations.mutes(command.sender.id, shown->id, Mute::BLOCK)}},
                          {"user_liked", int{relations.likes(command.sender.id, shown->id)}},
                          {"friend_status", static_cast<int>(relations.status(command.sender.id, shown->id))},
                          {"elite_expire", shown->vipUntil},
                          {"day_pass_expire", shown->dayPassUntil},
                      }));
}

void sendDetails(const Command& command) {
    const auto shown = command.accountInOrOwn("dbid");
    if (!shown) return;
    const Career& career = command.server.career;
    const auto statistic = [&](std::string_view name) { return career.statistic(shown->id, name); };
    // The statistic is stored one above the category, which leaves 0 for no hand yet: 1 stands for
    // Category(0), and 0 is shown as "None".
    const int bestHand = toInteger(statistic(BEST_HAND));
    // Counts the awards held, for a text of held and total: 3 out of 20 would give "3|20".
    const auto awards =
        std::ranges::count_if(AWARDS, [&](const Award& award) { return career.hasAward(shown->id, award); });
    // An account without saved details has no row, and empty fields take its place. The indexes
    // used below follow the order of the selected columns.
    const Fields details =
        command.server.database.row("SELECT age, gender, status, city, likes FROM details WHERE account = ?", shown->id)
            .value_or(Fields());
    command.user.send("rPID", shown->id,
                      Json::object({
                          {"created_time", shown->created},
                          {"highest_chip_level", shown->highestChips},
                          {"xp", shown->experience},
                          {"next_xp", levelAt(shown->experience).end},
                          {"hands_played", statistic(HANDS_PLAYED)},
                          {"best_hand_string", bestHand > 0 ? categoryName(poker::Category(bestHand - 1)) : "None"},
                          {"biggest_pot_win", field(statistic(BIGGEST_POT))},
                          {"headsup_wincount", statistic(HEADS_UP_WON)},
                          {"sitngo_wincount", statistic(TOURNAMENTS_WON)},
                          {"achievement_string", record('|', awards, AWARDS.size())},
                          {"age", details.text(0)},
                          {"gender", details.text(1)},
                          {"status", details.text(2)},
                          {"city", details.text(3)},
                          {"likes", details.text(4)},
                      }));
}

// REPLACE writes the whole row, so each request must carry all the details, or the missing ones
// lose their old values. No columns are named, so the values must stay in the table's column
// order.
void changeDetails(const Command& command) {
    const auto text = [&](std::string_view name) {
        return std::string(firstCharacters(command.params[name].text(), MAX_DETAIL_LENGTH));
    };
    // Ages from 1 to 150 are kept; anything else, such as 0 or 151, is stored as an empty text.
    const int age = command.params["AgeValue"].integer();
    command.server.database.run("REPLACE INTO details VALUES (?, ?, ?, ?, ?, ?)", command.sender.id,
                                age > 0 && age <= MAX_AGE ? field(age) : "", text("GenderValue"), text("StatusValue"),
                                text("CityValue"), text("LikesValue"));
}

void sendAwards(const Command& command) {
    // The id is used as given, without looking up the account first.
    const AccountId shown = command.params["id"].integer();
    command.user.send("rAL", listOf(AWARDS, ':', [&](const Award& award) {
                          return record(';', award.id, award.name, award.description, award.experience,
                                        command.server.career.hasAward(shown, award));
                      }));
}

void sendWinCounts(const Command& command) {
    const AccountId shown = command.params["id"].integer();
    const auto countOfWin = [&](const Win& win) { return command.server.career.statistic(shown, win.name); };
    // The counts belong to the shown player, but the experience values come from the win
    // definitions and are the same for everyone.
    command.user.send("rXPS", listOf(COUNTED_WINS, ',', countOfWin), listOf(VALUED_WINS, ',', &Win::experience));
}

void sendName(const Command& command) {
    const auto named = command.accountIn("target_dbid");
    if (named) return command.user.send("rPPN", named->id, named->name);
    // Echoes the id that was asked for, cut to the limit, so that the client still gets an answer
    // when there is no such account.
    command.user.send("rPPN", firstCharacters(command.params["target_dbid"].text(), MAX_DETAIL_LENGTH), "Nobody");
}

void sendPictureAddress(const Command& command) {
    if (const auto shown = command.accountInOrOwn("target_dbid")) {
        command.user.send("rUA", shown->id, pictureAddress(command.server.deployment, *shown));
    }
}

void sendFlags(const Command& command) {
    std::array<int, FLAG_COUNT> flags{};
    // Fills in the ids 0 to FLAG_COUNT - 1. The reply lists them twice, as numbers and as names
    // such as "Flag 0", in the same order.
    std::iota(flags.begin(), flags.end(), 0);
    command.user.send("rFI", listOf(flags, ':'), listOf(flags, ':', [](int flag) { return "Flag " + field(flag); }));
}

void changeFlag(const Command& command) {
    // The fallback of -1 makes a missing id invalid; 0 would be taken for the first flag.
    const int flag = command.params["flagID"].integer(-1);
    // A refusal reports the flag still in use, so the client can return to it.
    if (flag < 0 || flag >= FLAG_COUNT) return command.user.send("rUFC", command.sender.flag);
    command.server.accounts.setFlag(command.sender.id, flag);
    command.user.send("rUFC", flag);
}

} // namespace

void addProfiles(Routes& routes) {
    routes.addCommands({
        {"gCM", [](const Command& command) { command.user.send("rCM", 0, LONG_UNITS, SHORT_UNITS); }},
        {"gADM", [](const Command& command) { command.user.send("rADM", command.sender.isAdministrator); }},
        {"gCBS", [](const Command& command) { command.user.send("rCBS", command.sender.isChatBanned); }},
        {"gPC", updateOf(Change::CHIPS)},
        {"gPB", updateOf(Change::BULLION)},
        {"gPE", updateOf(Change::VIP)},
        {"gPD", sendProfile},
        {"gPOD", sendOverview},
        {"gPID", sendDetails},
        {"sCPD", changeDetails},
        {"gAL", sendAwards},
        {"gXPS", sendWinCounts},
        {"gPPN", sendName},
        {"gUA", sendPictureAddress},
        {"gFI", sendFlags},
        {"sFI", changeFlag},
    });
}

// The account must already hold the new values, because it is read again here. A user who is not
// logged in needs no announcement.
void announceChange(Context& server, AccountId id, Change change) {
    User* user = server.world.userOf(id);
    if (!user) return;
    // A house player gets no update but still goes on to showAccount, since others in the room see
    // their level and flag.
    if (!user->isHouse()) sendUpdate(*user, server.accounts.get(id), change);
    // Chips and bullion are not among the variables that showAccount writes, so those changes skip
    // it.
    if (change != Change::CHIPS && change != Change::BULLION) server.world.showAccount(*user);
}

} // namespace fennimar::server
