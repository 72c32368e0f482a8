/*
 * Plays a social network out of local storage and one preset answer, which decides how log-ins and
 * dialogs end. Results are posted to the delivery queue instead of being called back directly.
 * Being logged in takes two stored files, the member's secret and the token's expiry; logging in
 * writes what is needed and logging out removes only the expiry.
 */
#include "platform/services/SandboxSocialNetwork.h"

#include "platform/core/Digest.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/storage/Storage.h"

namespace fennimar {
namespace {

constexpr std::string_view MEMBER_FILE = "sandbox-member";
/// There while the member is logged in; holds the token's expiry.
constexpr std::string_view LOG_IN_FILE = "sandbox-log-in";
// Sixty days in seconds, 5,184,000.
constexpr double TOKEN_LIFE = 60 * 24 * 60 * 60;
// Written as hex, 16 bytes become 32 characters.
constexpr std::size_t SECRET_BYTES = 16;
constexpr std::size_t ID_LENGTH = 16;

// The value moves into the posted function, so the reference the callback receives stays valid
// while it runs.
template <class Value>
void answerLater(Callback<const Value&> callback, Value value) {
    deliveries().post([callback = std::move(callback), value = std::move(value)] { callback(value); });
}

bool storeLogIn() {
    // The secret is made only once and used again by later log-ins, so the member keeps the same
    // id. If it cannot be written, no expiry is stored either.
    if (!storage().exists(MEMBER_FILE) && !storage().write(MEMBER_FILE, toHex(secureRandomBytes(SECRET_BYTES)))) {
        return false;
    }
    // The clock's milliseconds become seconds before the lifetime is added: 1,000,000 ms gives
    // 1,000 + 5,184,000 = 5,185,000.
    return storage().write(LOG_IN_FILE, Json(timers().epochMilliseconds() / 1000.0 + TOKEN_LIFE).dump());
}

} // namespace

void SandboxSocialNetwork::initialise(const std::string&, Callback<> onReady) {
    deliveries().post(std::move(onReady));
}

std::optional<SocialNetwork::AccessToken> SandboxSocialNetwork::accessToken() const {
    const auto secret = storage().read(MEMBER_FILE);
    const auto expiry = storage().read(LOG_IN_FILE);
    // Either file missing means logged out. The expiry is passed on as stored and not compared
    // with the clock.
    if (!secret || !expiry) return std::nullopt;
    return AccessToken{*secret, Json::read(*expiry).number()};
}

void SandboxSocialNetwork::logInWithReadPermissions(const std::vector<std::string>&, OnOutcome onOutcome) {
    Outcome result = outcome();
    // Nothing is stored when the member cancels or the network fails. A failed write replaces the
    // whole outcome.
    if (result.success && !storeLogIn()) result = {.error = "The log-in could not be stored"};
    answerLater(std::move(onOutcome), std::move(result));
}

void SandboxSocialNetwork::logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                       OnOutcome onOutcome) {
    // The permissions play no part in the answer, so both kinds of log-in are the same.
    logInWithReadPermissions(permissions, std::move(onOutcome));
}

void SandboxSocialNetwork::logOut() {
    storage().remove(LOG_IN_FILE);
}

void SandboxSocialNetwork::graphRequest(const std::string& path, const Form&, Callback<const Json&> onAnswer) {
    Json answer;
    // The id is given only to a logged-in member asking for exactly "/me". CANCEL does not prevent
    // it, as no dialog is involved; in other cases the answer goes out without an id.
    if (const auto token = accessToken(); token && path == "/me" && _answer != Answer::FAIL) {
        answer.set("id", sha256Hex(token->text).substr(0, ID_LENGTH));
    }
    answerLater(std::move(onAnswer), std::move(answer));
}

void SandboxSocialNetwork::shareLinkDialog(const LinkContent& content, OnOutcome onOutcome) {
    if (_answer == Answer::AGREE) _sharedLinks.push_back(content);
    answerLater(std::move(onOutcome), outcome());
}

void SandboxSocialNetwork::gameRequestDialog(const GameRequest& request, Callback<const GameRequestAnswer&> onAnswer) {
    GameRequestAnswer answer;
    // Only an agreed request is recorded and gets a fresh id; otherwise the answer goes out as it
    // was created.
    if (_answer == Answer::AGREE) {
        _sentRequests.push_back(request);
        answer = {.requestId = toHex(secureRandomBytes(SECRET_BYTES)), .recipients = request.recipients};
    }
    answerLater(std::move(onAnswer), std::move(answer));
}

SocialNetwork::Outcome SandboxSocialNetwork::outcome() const {
    return {
        .success = _answer == Answer::AGREE,
        .userCancelled = _answer == Answer::CANCEL,
        .error = _answer == Answer::FAIL ? "The sandbox network failed" : "",
    };
}

} // namespace fennimar
