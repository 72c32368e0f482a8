/*
 * Records in `SessionManager` who is to log in, then starts a `LoginSequence` on a cleared
 * connection. Both entry points set the session first, because the sequence reads it.
 */
#include "session/ConnectHelper.h"

#include "session/LoginSequence.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"

namespace fennimar {

void ConnectHelper::login(bool withFacebook) {
    SessionManager& session = SessionManager::Instance();
    session.clearFlagsForReconnect();
    session.setIsFacebookUser(withFacebook);
    startSequence();
}

void ConnectHelper::createGuestAccount(std::string username, int avatar) {
    SessionManager& session = SessionManager::Instance();
    session.setChosenUsername(std::move(username));
    session.setChosenGuestAvatar(avatar);
    session.createNewUser();
    startSequence();
}

void ConnectHelper::startSequence() {
    // The old sequence goes before its connection does, so it cannot react to the closing.
    if (_sequence) _sequence->dispose();
    ServerConnection::clearConnection();
    _sequence = make<LoginSequence>();
    _sequence->start();
}

} // namespace fennimar
