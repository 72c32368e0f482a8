#include "server/features/player/SignIn.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Digest.h"
#include "server/accounts/Pictures.h"
#include "server/features/player/Welcome.h"
#include "server/features/rewards/Bonuses.h"
#include "server/features/site/BannedWords.h"

namespace fennimar::server {
namespace {

constexpr std::string_view LOWEST_VERSION = "1.0.0";
constexpr std::string_view AVATAR_PATH = "images/guest_avatars/500/avatar_";
constexpr std::size_t MAX_NAME_LENGTH = 12;
constexpr std::size_t MIN_TOKEN_LENGTH = 7;
constexpr std::size_t TOKEN_BYTES = 24;
constexpr std::size_t SOCIAL_ID_LENGTH = 16;
/// A request for a new guest that is repeated within this time is a retry.
constexpr double RETRY_TIME = 10 * MINUTE;

/// The last is the server's own: a try that was not heard, because too many came before it. It is no word on the
/// token.
enum class Refusal { HASH_FAILED = 1, INVALID_ID, INVALID_LOGIN, TRY_LATER = 10 };

HttpResponse refuse(Refusal code, std::string_view message) {
    return HttpResponse::json({{"success", false}, {"code", static_cast<int>(code)}, {"message", message}});
}

/// With the whole seconds until a try will be heard.
HttpResponse holdBack(double wait) {
    return HttpResponse::json({{"success", false},
                               {"code", static_cast<int>(Refusal::TRY_LATER)},
                               {"message", "Too many tries, wait"},
                               {"wait", std::ceil(wait)}});
}

bool isAllowedName(std::string_view name) {
    const auto isAllowed = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    return !name.empty() && name.size() <= MAX_NAME_LENGTH && std::ranges::all_of(name, isAllowed) &&
           !holdsBannedWord(name);
}

/// Only the number of a stock picture is taken from an address, so that no client can be sent elsewhere.
std::optional<int> stockAvatarAt(std::string_view address) {
    const std::size_t found = address.find(AVATAR_PATH);
    if (found == std::string_view::npos) return std::nullopt;
    const int number = parseLeadingInteger(address.substr(found + AVATAR_PATH.size())).value_or(0);
    return number >= 1 && number <= AVATAR_COUNT ? std::optional(number) : std::nullopt;
}

HttpResponse openSession(const Visit& visit, AccountId id, bool isNew, const std::string& token) {
    if (isNew) welcome(visit.server, id);
    if (visit.fields.has("platform")) noteMobileInstall(visit.server, id);
    return HttpResponse::json({
        {"success", true},
        {"id", field(id)},
        {"facebook_id", visit.server.accounts.get(id).socialId},
        {"ulid", visit.server.credentials.openSession(id)},
        {"token", token},
        {"first", isNew},
        {"zone_exclusions", Json::array()},
        {"table_exclusions", Json::array()},
        {"fb_email", ""},
    });
}

HttpResponse createGuest(const Visit& visit) {
    Context& server = visit.server;
    const std::string name = visit.fields.text("firstname");
    const std::string token = visit.fields.text("token");
    if (!isAllowedName(name) || token.size() < MIN_TOKEN_LENGTH) return refuse(Refusal::INVALID_LOGIN, "Invalid name");

    // A newcomer may well choose a name that others chose a moment ago, so only the address that made an account
    // can repeat the request for it.
    for (const Fields& recent : server.database.rows("SELECT id FROM accounts WHERE name = ? AND created > ?", name,
                                                     server.scheduler.now() - RETRY_TIME)) {
        if (server.credentials.isRepeatFrom(recent.integer(0), token, visit.address)) {
            return openSession(visit, recent.integer(0), false, "");
        }
    }
    if (!server.limits.newGuests.take(visit.address)) return holdBack(server.limits.newGuests.wait(visit.address));
    const AccountId id = server.accounts.create({
        .name = name,
        .avatar = stockAvatarAt(visit.fields.text("guestAvatar")).value_or(1),
        .chips = Accounts::STARTING_CHIPS,
    });
    server.credentials.set(id, token);
    server.credentials.madeFrom(id, visit.address);
    return openSession(visit, id, true, "");
}

HttpResponse signInGuest(const Visit& visit) {
    const auto account = visit.server.accounts.find(toInteger(visit.fields.text("id")));
    if (!account) return refuse(Refusal::INVALID_ID, "No such account");
    const TokenVerdict verdict = visit.server.credentials.check(account->id, visit.fields.text("token"), visit.address);
    if (verdict.isHeld()) return holdBack(verdict.wait);
    if (!verdict) return refuse(Refusal::INVALID_LOGIN, "Wrong token");
    return openSession(visit, account->id, false, "");
}

/// Gives the guest's account to the member, if the request proves that it is theirs. A request that brings no guest
/// is no try of a token.
TokenVerdict convertGuest(const Visit& visit, const std::string& socialId) {
    const AccountId guest = toInteger(visit.fields.text("guestId"));
    if (guest == 0 || visit.fields.text("guestToken").empty()) return {TokenVerdict::WRONG};
    const TokenVerdict verdict = visit.server.credentials.check(guest, visit.fields.text("guestToken"), visit.address);
    if (!verdict) return verdict;
    visit.server.database.run(
        "UPDATE accounts SET social_id = ?1 WHERE id = ?2 AND social_id = '' "
        "AND NOT EXISTS (SELECT 1 FROM accounts WHERE social_id = ?1)",
        socialId, guest);
    return verdict;
}

HttpResponse signInMember(const Visit& visit) {
    Context& server = visit.server;
    // A member of the sandbox network is named after the digest of their token.
    const std::string socialId = sha256Hex(visit.fields.text("token")).substr(0, SOCIAL_ID_LENGTH);
    if (!secretsEqual(socialId, visit.fields.text("id"))) return refuse(Refusal::INVALID_LOGIN, "Wrong token");

    // The client forgets its guest once the member is in, so a guest that was held back holds the member back too.
    if (const TokenVerdict conversion = convertGuest(visit, socialId); conversion.isHeld()) {
        return holdBack(conversion.wait);
    }
    AccountId id = toInteger(server.database.number("SELECT id FROM accounts WHERE social_id = ?", socialId));
    const bool isNew = id == 0;
    if (isNew) {
        id = server.accounts.create({
            .name = "Player_" + toUpper(socialId.substr(0, 4)),
            .avatar = 0,
            .chips = Accounts::STARTING_CHIPS,
            .socialId = socialId,
        });
    }
    const std::string token = toHex(secureRandomBytes(TOKEN_BYTES));
    server.credentials.set(id, token);
    return openSession(visit, id, isNew, token);
}

HttpResponse checkLogins(const Visit&) {
    return HttpResponse::json({{"success", true}, {"version", LOWEST_VERSION}, {"avatarCount", AVATAR_COUNT}});
}

HttpResponse startSession(const Visit& visit) {
    const Form& form = visit.fields;
    const std::string signedText = record('&', form.text("id"), form.text("token"), form.text("rtime"), "");
    if (!visit.server.deployment.isSigned(signedText, form.text("hash"))) {
        return refuse(Refusal::HASH_FAILED, "Wrong hash");
    }
    if (Json(form.text("isfb")).flag()) return signInMember(visit);
    return Json(form.text("isnew")).flag() ? createGuest(visit) : signInGuest(visit);
}

bool changeDetails(const Visit& visit, const Account& account) {
    if (visit.fields.has("first_name")) {
        if (!isAllowedName(visit.fields.text("first_name"))) return false;
        visit.server.accounts.setName(account.id, visit.fields.text("first_name"));
        return true;
    }
    const std::string address = visit.fields.text("picture_url");
    const auto stock = stockAvatarAt(address);
    if (!stock && (account.socialId.empty() || !contains(address, account.socialId + "/picture"))) return false;
    visit.server.accounts.setAvatar(account.id, stock.value_or(0));
    return true;
}

HttpResponse setGuestDetails(const Visit& visit) {
    const auto account = visit.provenAccount("userid");
    return HttpResponse::text(field(account && changeDetails(visit, *account)));
}

} // namespace

void addSignIn(Routes& routes) {
    routes.addPosts({
        {"mobile/check_logins.php", checkLogins},
        {"mobile/start_session.php", startSession},
        {"mobile/set_guest_details.php", setGuestDetails},
    });
}

std::string pictureAddress(const Deployment& deployment, const Account& account) {
    if (account.avatar == 0)
        return fmt::format("{}social/{}/picture?type=large", deployment.baseUrl(), account.socialId);
    return fmt::format("{}{}{}.png", deployment.baseUrl(), AVATAR_PATH, account.avatar);
}

} // namespace fennimar::server
