/*
 * Pays out free chips, bullion and VIP time, and sees to it that each bonus is paid no more often
 * than its rule allows. The daily bonus has its own table, where an offer is first written and
 * later marked as paid; the others rest on server.claims, which remembers what an account has
 * claimed and when. In each case the claim is recorded before the account is credited, so a
 * repeated request finds it used up. Amounts come from the constants here and not from the client.
 */
#include "server/features/rewards/Bonuses.h"

#include <algorithm>
#include <cmath>

#include "server/features/rewards/BonusCards.h"

namespace fennimar::server {
namespace {

constexpr double DAILY_CHIPS = 5000;
constexpr double CHIPS_PER_DAY_IN_A_ROW = 1000;
constexpr double DAILY_VIP_CHIPS = 10'000;
/// Counted from 0; a longer run stays on this day.
constexpr int LAST_DAY_IN_A_ROW = 4;

constexpr std::string_view MOBILE_INSTALL = "mobile install";
constexpr std::string_view MOBILE_BONUS = "mobile bonus";
constexpr double MOBILE_CHIPS = 10'000;

constexpr std::string_view LOTTO = "lotto";
constexpr double LOTTO_INTERVAL = 10 * MINUTE;
/// The client counts down by itself, and may be a little early.
constexpr double LOTTO_GRACE = 2;
// Repeated values raise the odds: 500, 750 and 1000 each fill two of the nine places. The nine add
// up to 13,500, an average of 1500 a claim.
constexpr std::array LOTTO_PRIZES{500.0, 500.0, 750.0, 750.0, 1000.0, 1000.0, 1500.0, 2500.0, 5000.0};

struct LuckyCode {
    std::string_view code;
    double chips = 0;
    double bullion = 0;
    int vipMonths = 0;
    int vipDays = 0;
    bool active = true;
};

// Codes must be in capitals, because redeemLuckyCode turns the player's text into capitals before
// the search. An entry that is switched off is still recognised, and is answered as inactive
// instead of unknown.
constexpr auto LUCKY_CODES = std::to_array<LuckyCode>({
    {.code = "WELCOME", .chips = 25'000},
    {.code = "GOLDRUSH", .bullion = 25, .vipDays = 1},
    {.code = "HIGHROLLER", .chips = 100'000, .vipMonths = 1},
    {.code = "OPENINGNIGHT", .chips = 50'000, .active = false},
});

// Run 0 is the first day and gives 1000; the last step, run 4, gives 5000.
double runChips(int run) {
    return CHIPS_PER_DAY_IN_A_ROW * (run + 1);
}

double vipChips(const Command& command) {
    return command.sender.isVip(command.server.scheduler.now()) ? DAILY_VIP_CHIPS : 0;
}

// Used for both the offer and the payment, so the two follow one sum. VIP is looked up each time,
// so the total follows the player's standing at that moment.
double dailyTotal(const Command& command, int run) {
    return DAILY_CHIPS + runChips(run) + vipChips(command);
}

void offerDailyBonus(const Command& command) {
    Context& server = command.server;
    const AccountId account = command.sender.id;
    // The run grows only if yesterday's bonus was paid: paid on day 100 with run 2, an offer on
    // day 101 has run 3 and 5000 + 4000 = 9000 chips without VIP. A missed or unpaid day sets it
    // back to 0. The last condition leaves today's row alone, so asking again neither changes the
    // card nor reopens a paid bonus.
    server.database.run(
        "INSERT INTO daily_bonuses (account, day, run, card) VALUES (?1, ?2, 0, ?3) ON CONFLICT DO UPDATE "
        "SET run = iif(paid AND day = ?2 - 1, min(run + 1, ?4), 0), day = ?2, card = ?3, paid = 0 WHERE day < ?2",
        account, server.scheduler.today(), drawBonusCard(server, account), LAST_DAY_IN_A_ROW);

    const auto offer =
        server.database.row("SELECT run, card FROM daily_bonuses WHERE account = ? AND NOT paid", account);
    if (!offer) return;
    const int run = offer->integer(0);
    command.user.send("rDC", DAILY_CHIPS, 0, runChips(run), dailyTotal(command, run), vipChips(command), run,
                      offer->text(1), DAILY_VIP_CHIPS);
}

/// The client names an amount, which counts for nothing.
void payDailyBonus(const Command& command) {
    // Marking and reading in one statement lets only the first request through.
    const auto offer = command.server.database.row(
        "UPDATE daily_bonuses SET paid = 1 WHERE account = ? AND NOT paid RETURNING run, card", command.sender.id);
    if (!offer) return;
    command.server.accounts.credit(command.sender.id, dailyTotal(command, offer->integer(0)));
    giveBonusCard(command.server, command.sender.id, offer->text(1));
}

void payMobileBonus(const Command& command) {
    Claims& claims = command.server.claims;
    // The install is checked first, because claimOnce would otherwise use up the bonus of a player
    // who has not yet signed in from a mobile device.
    if (!claims.lastTime(command.sender.id, MOBILE_INSTALL) || !claims.claimOnce(command.sender.id, MOBILE_BONUS))
        return;
    command.user.send("mBI", MOBILE_CHIPS);
    command.server.accounts.credit(command.sender.id, MOBILE_CHIPS);
}

double secondsToLotto(const Command& command) {
    // An account without a claim counts from its creation, so a newcomer waits the full ten
    // minutes too.
    const double last = command.server.claims.lastTime(command.sender.id, LOTTO).value_or(command.sender.created);
    return std::max(0.0, std::ceil(last + LOTTO_INTERVAL - command.server.scheduler.now()));
}

void sendLottoCountdown(const Command& command) {
    command.user.send("rLC", secondsToLotto(command));
}

void claimLotto(const Command& command) {
    const bool atTable = command.user.room() && command.user.room()->isGame();
    // With 2.5 seconds left the rounded wait is 3 and the claim is turned down; with 2 left it
    // goes through. A refusal is answered with the countdown, which sets the client's clock right.
    if (!atTable || secondsToLotto(command) > LOTTO_GRACE) return sendLottoCountdown(command);
    const double prize = command.server.random.pick(LOTTO_PRIZES);
    command.server.claims.record(command.sender.id, LOTTO);
    command.user.send("rLW", prize);
    command.server.accounts.credit(command.sender.id, prize);
}

Json redeem(Context& server, AccountId account, const std::string& code) {
    const auto found = std::ranges::find(LUCKY_CODES, code, &LuckyCode::code);
    if (found == LUCKY_CODES.end()) return Json::object({{"exists", 0}});
    // Comes before claimOnce, so that trying an inactive code does not use it up for the account.
    if (!found->active) return Json::object({{"exists", 1}, {"already_used", 0}, {"active", 0}});
    if (!server.claims.claimOnce(account, "code " + code)) {
        return Json::object({{"exists", 1}, {"already_used", 1}, {"active", 1}});
    }
    server.accounts.credit(account, found->chips);
    server.accounts.addBullion(account, found->bullion);
    server.accounts.extendVip(account, found->vipMonths, found->vipDays);
    return Json::object({
        {"exists", 1},
        {"already_used", 0},
        {"active", 1},
        {"boost_chips", field(found->chips)},
        {"boost_elite_day", found->vipDays},
        {"boost_elite_month", found->vipMonths},
        {"boost_bullion", field(found->bullion)},
        {"luckycode", code},
    });
}

HttpResponse redeemLuckyCode(const Visit& visit) {
    const auto account = visit.sessionAccount("user_id");
    if (!account) return HttpResponse::notSignedIn();
    const std::string code = toUpper(visit.fields.text("luckycode"));
    return HttpResponse::json({{"success", 1}, {"luckycode_response", redeem(visit.server, account->id, code)}});
}

} // namespace

void addBonuses(Routes& routes) {
    routes.addCommands({
        {"gDC", offerDailyBonus},
        {"aBC", payDailyBonus},
        {"cMB", payMobileBonus},
        {"gLC", sendLottoCountdown},
        {"sCL", claimLotto},
        // The prize that this acknowledges was paid with the claim.
        {"aLW", [](const Command&) {}},
    });
    routes.addPosts({{"mobile/luckycode.php", redeemLuckyCode}});
}

// Called at each sign-in that names a platform; after the first, claimOnce has nothing to add.
// payMobileBonus looks for this claim before it pays.
void noteMobileInstall(Context& server, AccountId account) {
    server.claims.claimOnce(account, MOBILE_INSTALL);
}

} // namespace fennimar::server
