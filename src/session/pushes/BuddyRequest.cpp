/*
 * Sends the answer to a buddy request as one zone message: "sMA" accepts it and "sMD" turns it
 * down.
 */
#include "session/pushes/BuddyRequest.h"

#include "session/ServerConnection.h"

namespace fennimar::BuddyRequest {

void answer(const std::string& messageId, Answer answer) {
    Json params = Json::object({{"id", messageId}});
    // A block travels as a decline with this extra flag, so it has no message of its own.
    if (answer == Answer::BLOCK) params.set("blocked", true);
    sendToZone(answer == Answer::ACCEPT ? "sMA" : "sMD", params);
}

} // namespace fennimar::BuddyRequest
