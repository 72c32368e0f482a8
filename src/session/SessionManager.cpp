/*
 * Holds the identity of the current player, guest or Facebook user, and tears it down at sign-out.
 * `createNewUser` prepares a guest under the chosen name, which must be set beforehand, and goes
 * through `setUserCredentials`. `closeExistingUserSession` clears the identity, ends the
 * connection and resets or disposes of the objects that hold the player's data.
 */
#include "session/SessionManager.h"

#include "lobby/LobbyBottomBar.h"
#include "platform/core/Digest.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/storage/Storage.h"
#include "rewards/jackpots/ZadirIvovuHelper.h"
#include "session/BlockHelper.h"
#include "session/ServerConnection.h"
#include "session/StoredGuest.h"
#include "session/UserData.h"
#include "shell/Config.h"
#include "shell/DeviceUtil.h"

namespace fennimar {

namespace {

constexpr std::uint64_t LOWEST_GUEST_TOKEN = 1'000'000;
constexpr std::uint64_t HIGHEST_GUEST_TOKEN = 100'000'000;

void setSocialPreferences() {
    using LogIn = SocialNetwork::Preferences::LogIn;
    socialNetwork().setPreferences({
        .logIn = DeviceUtil::Instance().isIOS() ? LogIn::NATIVE : LogIn::NATIVE_WITH_WEB_FALLBACK,
        .shareDialog = SocialNetwork::Preferences::ShareDialog::AUTOMATIC,
        .audience = SocialNetwork::Preferences::Audience::FRIENDS,
    });
}

} // namespace

SessionManager::SessionManager()
    : Single("Session Manager is a singleton, please use Instance instead of constructor") {
    if (socialNetwork().isSupported())
        socialNetwork().initialise(Config::FACEBOOK_APP_ID, guarded(setSocialPreferences));
}

void SessionManager::createNewUser() {
    // Both bounds can occur: the random part runs from 0 to 99,000,000, which gives tokens from
    // 1,000,000 to 100,000,000.
    _passwordToken =
        std::to_string(LOWEST_GUEST_TOKEN + secureRandomBelow(HIGHEST_GUEST_TOKEN - LOWEST_GUEST_TOKEN + 1));
    setUserCredentials(false, "0", _chosenUsername);
    // Must follow `setUserCredentials`, which clears the flag.
    _isNewAccount = true;
}

void SessionManager::setUserCredentials(bool isFacebookUser, std::string loginId, std::string firstName) {
    _loginId = std::move(loginId);
    _isNewAccount = false;
    // For a Facebook user the `firstName` argument is ignored and the stored name stays.
    if (!isFacebookUser) _firstName = std::move(firstName);
    setIsFacebookUser(isFacebookUser);
}

void SessionManager::setIsFacebookUser(bool isFacebookUser) {
    _isFacebookUser = isFacebookUser;
    // The bar is updated only if it exists, since `Instance` would otherwise create it.
    if (LobbyBottomBar::instanceExists()) LobbyBottomBar::Instance().setFacebookUserState(isFacebookUser);
}

bool SessionManager::checkForFacebookSession() {
    if (!socialNetwork().isSupported()) return false;
    const auto token = socialNetwork().accessToken();
    // The expiry is in seconds and the timer in milliseconds: 1,700,000,000 is compared as
    // 1,700,000,000,000. A missing token counts as no session.
    return token && token->expiry * 1000 > static_cast<double>(timers().epochMilliseconds());
}

Ref<WebCall> SessionManager::setGuestDetails(Form details, WebCall::OnAnswer onAnswer, WebCall::OnError onError) const {
    details.set("userid", _userId);
    details.set("access_token", accessToken());
    return web().postForm(Config::BASE_URL + "mobile/set_guest_details.php", details, std::move(onAnswer),
                          std::move(onError));
}

void SessionManager::closeExistingUserSession(bool destroyCookie, bool convertingToFacebook) {
    cancelOpening();
    _loginId.clear();
    _accessToken.clear();
    _passwordToken.clear();
    _facebookId.clear();
    _sessionId.clear();
    // A guest who converts to Facebook keeps the user id, so the account can still be identified.
    if (!convertingToFacebook) _userId.clear();

    ServerConnection::Instance().disconnectUser();
    if (destroyCookie) {
        StoredGuest::remove();
        storage().settings(Config::SHARED_OBJECT).clear();
    }
    socialNetwork().logOut();

    UserData::Instance().reset();
    // The check keeps `Instance` from building a helper just to dispose of it. For `BlockHelper`
    // below, that would also run a constructor that asks the server for the list.
    if (ZadirIvovuHelper::instanceExists()) ZadirIvovuHelper::Instance().dispose();
    if (BlockHelper::instanceExists()) BlockHelper::Instance().dispose();
}

} // namespace fennimar
