#pragma once

#include <string>
#include <vector>

#include "platform/core/Instances.h"
#include "platform/net/Web.h"
#include "platform/services/SocialNetwork.h"

namespace fennimar {

/// Why a web session could not be opened.
struct SessionError {
    std::string message;
    /// One of `SessionManager`'s error codes, "LOGIN_FAILED", or the social network's error text.
    std::string code;
    bool userCancelled = false;
};

/// How a share ended: `success`, `userCancelled`, and an `error` text for diagnostics.
using ShareOutcome = SocialNetwork::Outcome;

/// Holds the credentials of the running login. It opens the web session that every login begins with, shares to the
/// social network, and signs the player out.
class SessionManager : public Single<SessionManager> {
public:
    enum ErrorCode {
        ERROR_HASH_FAILED = 1,
        ERROR_INVALID_ID,
        ERROR_INVALID_LOGIN,
        ERROR_USER_EXISTS,
        ERROR_USER_EXISTS_FB,
        /// The client's own, for a web server that cannot be reached or understood.
        ERROR_SERVER_CONNECTION,
        ERROR_USER_CANCELLED,
        ERROR_INVALID_EMAIL,
        ERROR_INVALID_CODE,
        /// The server did not hear the try, after too many others; the answer says how long to wait.
        ERROR_TRY_LATER,
    };

    using OnError = Callback<const SessionError&>;
    using OnShared = Callback<const ShareOutcome&>;

    SessionManager();

    /// Ends in exactly one of the two, unless another session is begun or the player signs out meanwhile.
    void beginSession(Callback<> onOK, OnError onKO);
    /// The credentials of a guest who has no account yet, with the chosen name.
    void createNewUser();
    void setUserCredentials(bool isFacebookUser, std::string loginId = "", std::string firstName = "");
    void clearFlagsForReconnect() { _isNewAccount = false; }
    /// Whether the social network holds a token that has not expired.
    static bool checkForFacebookSession();

    /// Signs the player out. `destroyCookie` also deletes the stored guest and the settings.
    void closeExistingUserSession(bool destroyCookie = true, bool convertingToFacebook = false);
    /// Signs out after a failed login. The stored guest and the settings go only if the web server refused that guest.
    void abandonLogin() { closeExistingUserSession(_storedGuestRefused); }
    /// Seconds that the server asked the last login to wait before the next try, counted from its answer; 0 when it
    /// was not held back.
    double heldBackFor() const { return _heldBackFor; }
    void setHeldBackFor(double seconds) { _heldBackFor = seconds; }

    /// The account's database id; empty while signed out.
    const std::string& userId() const { return _userId; }
    const std::string& userDBID() const { return _userId; }
    /// What the web server was asked about: a guest's database id, "0" for a new guest, or a social-network id.
    const std::string& userLoginId() const { return _loginId; }
    /// What proves who the player is, to the game server and the web server: one of the next two, by kind of player.
    const std::string& accessToken() const { return _isFacebookUser ? _accessToken : _passwordToken; }
    const std::string& userAccessToken() const { return _accessToken; }
    const std::string& userPasswordToken() const { return _passwordToken; }
    /// The web session's id, "ulid" in the start_session answer; empty while signed out.
    const std::string& sessionId() const { return _sessionId; }

    bool isFacebookUser() const { return _isFacebookUser; }
    void setIsFacebookUser(bool isFacebookUser);
    const std::string& facebookId() const { return _facebookId; }
    /// Whether a guest is becoming a social-network user. The next `beginSession` uses it up.
    bool transitioningToFacebook() const { return _transitioningToFacebook; }
    void setTransitioningToFacebook(bool transitioning) { _transitioningToFacebook = transitioning; }

    /// The names of the rooms that table lists leave out.
    const std::vector<std::string>& tableExclusions() const { return _tableExclusions; }

    const std::string& chosenUsername() const { return _chosenUsername; }
    void setChosenUsername(std::string name) { _chosenUsername = std::move(name); }
    int chosenGuestAvatar() const { return _chosenGuestAvatar; }
    void setChosenGuestAvatar(int number) { _chosenGuestAvatar = number; }

    /// Changes the player's "first_name", or "picture_url" and "picture_url_large". The answer "1" means done.
    Ref<WebCall> setGuestDetails(Form details, WebCall::OnAnswer onAnswer, WebCall::OnError onError = nullptr) const;

    /// Both open the share dialog, behind `Popup_ShareDisabled` while sharing is switched off. `onShared` is called
    /// once, unless that prompt is removed unanswered.
    void shareLink(const std::string& link, OnShared onShared);
    void shareImage(const std::string& imageUrl, const std::string& caption, OnShared onShared);

private:
    class Opening;

    void openGuestSession();
    void openFacebookSession();
    void onFacebookLogIn(const SocialNetwork::Outcome& outcome);
    void onFacebookProfile(const Json& profile);
    void attemptStartSession();
    Form startSessionForm() const;
    void onStartSessionError(const WebError& error);
    void onStartSessionAnswer(const std::string& body);
    void adopt(const Json& answer);
    void fail(const SessionError& error);
    void cancelOpening();

    std::string _loginId;
    std::string _userId;
    std::string _passwordToken;
    std::string _accessToken;
    std::string _facebookAccessToken;
    std::string _facebookId;
    std::string _sessionId;
    std::vector<std::string> _tableExclusions;

    std::string _chosenUsername;
    int _chosenGuestAvatar = 0;
    std::string _firstName;

    bool _isFacebookUser = true;
    bool _isNewAccount = false;
    bool _transitioningToFacebook = false;
    bool _storedGuestRefused = false;
    double _heldBackFor = 0;
    Ref<Opening> _opening;
};

} // namespace fennimar
