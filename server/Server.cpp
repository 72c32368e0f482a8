/*
 * Wires the game server together and is the entry point for sessions, web requests and shutdown.
 * Construction fills the shared routes, hooks up account changes and then does the start-up work
 * on the database. Sessions and web answers afterwards draw on that one set of routes.
 */
#include "server/Server.h"

#include "server/core/Failures.h"
#include "server/features/lobby/Lobby.h"
#include "server/features/player/Profiles.h"
#include "server/features/player/SignIn.h"
#include "server/features/player/Welcome.h"
#include "server/features/rewards/BonusCards.h"
#include "server/features/rewards/Bonuses.h"
#include "server/features/rewards/Shop.h"
#include "server/features/site/Files.h"
#include "server/features/site/Pages.h"
#include "server/features/social/Buddies.h"
#include "server/features/social/ChipGifts.h"
#include "server/features/social/Inbox.h"
#include "server/features/social/Leaderboard.h"
#include "server/tables/Tables.h"

namespace fennimar::server {

Server::Server(const ContextSettings& settings) : _context(settings) {
    for (const auto add : {addSignIn, addProfiles, addLobby, addBonuses, addBonusCards, addShop, addBuddies,
                           addChipGifts, addInbox, addLeaderboard, addFiles, addPages}) {
        add(_routes);
    }
    // The reference wrapper is needed because bind_front would otherwise copy the context. It is
    // set before the start-up work, whose account changes may need it.
    _context.accounts.onChange = std::bind_front(announceChange, std::ref(_context));
    _context.database.transaction([this] {
        introduceHousePlayers(_context);
        answerWaitingBuddyRequests(_context);
        openPublicTables(_context);
    });
}

std::unique_ptr<Session> Server::connect(Connection& connection) {
    return std::make_unique<Session>(_context, _routes, connection);
}

HttpResponse Server::answer(const HttpRequest& request) {
    HttpResponse response = HttpResponse::failure(HttpResponse::SERVER_ERROR);
    // The response is replaced only if the route returns, so an exception leaves the server error
    // prepared above.
    survive([&] { response = _routes.answer(request); });
    return response;
}

void Server::shutDown() {
    // Guarded user by user, so that trouble in expelling one does not end the loop.
    for (User* user : _context.world.people()) survive([&] { _context.world.expel(*user, reply("rSD")); });
    _context.ledger.catchUp();
}

} // namespace fennimar::server
