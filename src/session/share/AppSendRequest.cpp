/*
 * Opens the game request dialog for one friend, and reports back only if the answer holds both a
 * request id and a recipient.
 */
#include "session/share/AppSendRequest.h"

#include "platform/services/SocialNetwork.h"

namespace fennimar {

void AppSendRequest::send() const {
    // Copies the callback instead of capturing `this`, so the dialog may answer after this object
    // is gone.
    const auto onAnswer = [onSent = _onSent](const SocialNetwork::GameRequestAnswer& answer) {
        // The ids may come in either list. `recipients` wins when it is filled.
        const auto& recipients = answer.recipients.empty() ? answer.to : answer.recipients;
        if (!answer.requestId.empty() && !recipients.empty()) onSent(answer.requestId, recipients.front());
    };
    socialNetwork().gameRequestDialog({.message = _message, .recipients = {_userId}, .frictionless = true}, onAnswer);
}

} // namespace fennimar
