/*
 * Sends the code of a shared card to the server and turns the answer into a popup. The callback is
 * run directly when there is no code or no usable result; otherwise it passes to the popup as its
 * close handler, so whatever waits on it goes on after the player has read the message.
 */
#include "rewards/claims/BonusCardUtil.h"

#include "platform/core/Trace.h"
#include "rewards/WebAnswer.h"
#include "rewards/claims/Popup_BonusCardClaim.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/LaunchLink.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"

namespace fennimar {

using WebAnswer::isTrue;

namespace {

// The order of the tests decides which reason wins: a card that is both unavailable and already
// owned is reported as unavailable. Success is what remains when no flag objects, so a new kind of
// refusal needs its own test above the last line.
std::string messageFor(const Json& result) {
    if (!isTrue(result["available"])) return StringData::getString("BONUS_CARD_CLAIM_NOT_AVAILABLE");
    if (isTrue(result["tooManyCards"])) return StringData::getString("BONUS_CARD_CLAIM_TOO_MANY_CARDS");
    if (isTrue(result["alreadyClaimed"])) return StringData::getString("BONUS_CARD_CLAIM_ALREADY_CLAIMED");
    if (isTrue(result["alreadyOwned"])) return StringData::getString("BONUS_CARD_CLAIM_ALREADY_OWNED");
    return StringData::getString("BONUS_CARD_CLAIM_SUCCESSFUL_CLAIM", result["sharerFirstName"].text());
}

} // namespace

void BonusCardUtil::processBonusCard(const std::string& bonusCard, const Callback<>& callback) {
    if (bonusCard.empty()) return callback();

    const auto onAnswer = [callback](const Json& answer) {
        const Json& result = answer["bonuscard_response"];
        if (!WebAnswer::isOne(answer["success"]) || !isTrue(result)) {
            trace("BonusCardUtil: no result: {} {}", answer["code"].text(), answer["message"].text());
            return callback();
        }
        // A refused claim comes this way too, since it also has a message to show.
        UserData::Instance().refreshFullProfile();
        PopupManager::Instance().push(
            make<Popup_BonusCardClaim>(messageFor(result), result["faceValue"].text(), callback));
    };
    WebAnswer::request("mobile/bonuscard.php",
                       {{"bonuscard", unescape(bonusCard)}, {"user_id", SessionManager::Instance().userDBID()}},
                       guarded(onAnswer));
}

} // namespace fennimar
