/*
 * Signs the player in at the web server and keeps what it answers. `beginSession` picks a way in,
 * by stored guest, social network or the credentials already set, and each leads to
 * `attemptStartSession` unless it fails first. The answer is then either adopted or turned into an
 * error, and the caller hears one of its two callbacks. A run lives in `_opening`, and the steps
 * that wait for an answer are bound to it, so dropping it stops them. It is cleared before the
 * callback is called, which lets a callback begin another run.
 */
#include "platform/core/Trace.h"
#include "platform/runtime/Timers.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/StoredGuest.h"
#include "session/WebRequests.h"
#include "shell/Config.h"

namespace fennimar {

namespace {

constexpr int MAX_RETRIES = 3;
constexpr const char* LOGIN_FAILED = "LOGIN_FAILED";

/// A bad signature says nothing about the guest: the device's clock or the deployment may be wrong. Nor does a try
/// that the server held back unheard.
bool refusesTheUser(const Json& answer) {
    const int code = answer["code"].integer();
    return answer.has("success") && code != SessionManager::ERROR_HASH_FAILED &&
           code != SessionManager::ERROR_SERVER_CONNECTION && code != SessionManager::ERROR_TRY_LATER;
}

} // namespace

/// One run of `beginSession`. Answers reach the session manager through it, so disposing it silences them.
class SessionManager::Opening : public Object {
public:
    Opening(Callback<> onOK, OnError onKO) : onOK(std::move(onOK)), onKO(std::move(onKO)) {}

    template <class Answer>
    Callback<const Answer&> continueWith(void (SessionManager::*step)(const Answer&)) {
        return guarded([step](const Answer& answer) { (SessionManager::Instance().*step)(answer); });
    }

    const Callback<> onOK;
    const OnError onKO;
    int retries = 0;
    bool isForStoredGuest = false;
};

void SessionManager::beginSession(Callback<> onOK, OnError onKO) {
    cancelOpening();
    _opening = make<Opening>(std::move(onOK), std::move(onKO));
    // `abandonLogin` and `heldBackFor` read these after a failure, so they must not carry over
    // from the last login.
    _storedGuestRefused = false;
    _heldBackFor = 0;

    // Using the flag up here puts the conversion ahead of the stored guest, whose file may still
    // exist and would otherwise be signed in again.
    if (std::exchange(_transitioningToFacebook, false)) return openFacebookSession();
    if (StoredGuest::exists() && !checkForFacebookSession()) return openGuestSession();
    if (_isFacebookUser) return openFacebookSession();
    attemptStartSession();
}

void SessionManager::cancelOpening() {
    if (const auto opening = std::exchange(_opening, nullptr)) opening->dispose();
}

void SessionManager::fail(const SessionError& error) {
    trace("SessionManager: no session for id \"{}\"", _loginId);
    // Copied first, because `cancelOpening` lets go of the run that holds it.
    const OnError onKO = _opening->onKO;
    cancelOpening();
    onKO(error);
}

void SessionManager::openGuestSession() {
    const StoredGuest guest = StoredGuest::read();
    // A locked file is kept, since it may open at a later try. A rejected one is deleted, so that
    // the next run does not choose it again.
    if (guest.status == StoredGuest::Status::LOCKED) return fail({"Session file cannot be opened", LOGIN_FAILED});
    if (guest.status == StoredGuest::Status::REJECTED) {
        StoredGuest::remove();
        return fail({"Session file has incorrect data", LOGIN_FAILED});
    }

    _loginId = _userId = guest.userId;
    _passwordToken = guest.password;
    setIsFacebookUser(guest.isFacebook);
    // Without this mark a refusal would not count against the file, and `abandonLogin` would keep
    // it.
    _opening->isForStoredGuest = true;
    attemptStartSession();
}

void SessionManager::openFacebookSession() {
    if (socialNetwork().accessToken()) return onFacebookLogIn({.success = true});
    socialNetwork().logInWithReadPermissions({"email"}, _opening->continueWith(&SessionManager::onFacebookLogIn));
}

void SessionManager::onFacebookLogIn(const SocialNetwork::Outcome& outcome) {
    const auto token = socialNetwork().accessToken();
    // Success alone is not enough, as the token is what gets posted.
    if (!outcome.success || !token) {
        return fail(
            {fmt::format("Facebook login failed, cancelled: {}, error: {}", outcome.userCancelled, outcome.error),
             outcome.error, outcome.userCancelled});
    }
    _facebookAccessToken = token->text;
    setIsFacebookUser(true);
    socialNetwork().graphRequest("/me", {{"fields", "id"}}, _opening->continueWith(&SessionManager::onFacebookProfile));
}

void SessionManager::onFacebookProfile(const Json& profile) {
    _loginId = profile["id"].text();
    if (_loginId.empty()) return fail({"Facebook did not name the user", LOGIN_FAILED});
    attemptStartSession();
}

// Each try builds its form anew, so a retry carries a fresh time and a hash to match.
void SessionManager::attemptStartSession() {
    trace("SessionManager: starting a session for id \"{}\", attempt {}", _loginId, _opening->retries + 1);
    web().postForm(Config::BASE_URL + "mobile/start_session.php", startSessionForm(),
                   _opening->continueWith(&SessionManager::onStartSessionAnswer),
                   _opening->continueWith(&SessionManager::onStartSessionError));
}

Form SessionManager::startSessionForm() const {
    const std::string& token = _isFacebookUser ? _facebookAccessToken : _passwordToken;
    // Taken once, because the hash and "rtime" must carry the same text. Id "7", token "ab" and
    // time 1000 are signed as "7&ab&1000".
    const std::string time = std::to_string(timers().epochMilliseconds());
    const std::string avatar =
        _isFacebookUser
            ? ""
            : fmt::format("{}?session={}", WebRequests::guestAvatarUrl(_chosenGuestAvatar), Config::session_cache_id());

    Form form{
        {"id", _loginId},
        {"isfb", _isFacebookUser ? "1" : "0"},
        {"token", token},
        {"guestId", _userId},
        {"guestAvatar", avatar},
        {"guestAvatarLarge", avatar},
        {"hash", WebRequests::sign(fmt::format("{}&{}&{}", _loginId, token, time))},
        {"rtime", time},
    };
    WebRequests::addPlatform(form);
    if (_isNewAccount) {
        form.set("isnew", "1");
        form.set("firstname", _firstName);
        form.set("lastname", "");
    }
    // This session will delete the stored guest, so it has to bring that account along, also when the application
    // was ended in the middle of the conversion.
    if (_isFacebookUser) {
        if (const StoredGuest guest = StoredGuest::read(); guest.status == StoredGuest::Status::ACCEPTED) {
            form.set("guestId", guest.userId);
            form.set("guestToken", guest.password);
        }
    }
    return form;
}

void SessionManager::onStartSessionError(const WebError& error) {
    // Four posts at most: an error with `retries` at 0, 1 or 2 posts again at once, and one at 3
    // ends the run. A refusal is an answer, not an error, so it is not retried.
    if (_opening->retries == MAX_RETRIES) return fail({error.text, std::to_string(ERROR_SERVER_CONNECTION)});
    ++_opening->retries;
    attemptStartSession();
}

void SessionManager::onStartSessionAnswer(const std::string& body) {
    const Json answer = Json::read(body);
    const bool success = answer["success"].flag();
    // A success must name the user, because an empty `_userId` means signed out.
    if (!answer.isObject() || (success && answer["id"].text().empty())) {
        return fail({"The web server's answer cannot be read", std::to_string(ERROR_SERVER_CONNECTION)});
    }
    if (!success) {
        _storedGuestRefused = _opening->isForStoredGuest && refusesTheUser(answer);
        // Set before `fail`, whose callback may read it. The floor of 1 keeps a missing or zero
        // wait apart from 0, which means not held back; a wait of 30 stays 30.
        if (answer["code"].integer() == ERROR_TRY_LATER) _heldBackFor = std::max(1.0, answer["wait"].number());
        return fail({answer["message"].text(), answer["code"].text()});
    }

    adopt(answer);
    ServerConnection::clearConnection();
    const Callback<> onOK = _opening->onOK;
    cancelOpening();
    onOK();
}

void SessionManager::adopt(const Json& answer) {
    _userId = answer["id"].text();
    _facebookId = answer["facebook_id"].text();
    _accessToken = answer["token"].text();
    _sessionId = answer["ulid"].text();
    _tableExclusions.clear();
    for (const Json& room : answer["table_exclusions"].items()) _tableExclusions.push_back(room.text());
    trace("SessionManager: session open for user {}", _userId);

    if (!_isFacebookUser) {
        if (!StoredGuest::write(_userId, _passwordToken)) trace("SessionManager: the guest could not be stored");
    } else if (StoredGuest::read().status != StoredGuest::Status::LOCKED) {
        // A locked file stays: `startSessionForm` could not read it either, so its account was not
        // sent along, and deleting it would lose the guest.
        StoredGuest::remove();
    }
}

} // namespace fennimar
