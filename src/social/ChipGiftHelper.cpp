/*
 * Runs a chip gift through two exchanges with the game server, with the social network's dialog
 * between them. `sendChipGift` asks with "cCG"; the reply becomes a `Permission`, and
 * `onPermission` opens the dialog or tells why not. Once the dialog yields a request id and a
 * recipient, "sCG" asks the server to record the gift, and the "rCG" reply ends in `onRecorded`.
 * `_names` carries the recipient's name across these steps for the final popup.
 */
#include "social/ChipGiftHelper.h"

#include "platform/core/Digest.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"
#include "session/share/AppSendRequest.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/StringData.h"
#include "social/leaderboard/Popup_Leaderboard.h"

namespace fennimar {

namespace {

/// The answer to "may this gift be sent?".
struct Permission {
    enum class Verdict { NOT_BUDDIES = 0, ALLOWED = 1, TOO_SOON = 2 };

    // A social id that is not valid Base64 becomes empty, which `onPermission` treats as unable to
    // send. A verdict number outside the enum survives the cast and ends there too.
    explicit Permission(const Reply& reply)
        : userId(reply.text(2)),
          verdict(static_cast<Verdict>(reply.integer(3))),
          socialId(decodeBase64(reply.text(4)).value_or("")) {}

    std::string userId;
    Verdict verdict;
    std::string socialId;
};

constexpr int RECORDED = 1;
constexpr int TOO_SOON_TO_RECORD = -1;

void tell(std::string_view messageId, const std::string& name = {}) {
    PopupManager::Instance().push(
        make<Popup_BasicError>(StringData::getString("CHIP_GIFT_POPUP_TITLE"), StringData::getString(messageId, name)));
}

void switchGiftButtonOff(const std::string& userId) {
    if (auto* leaderboard = PopupManager::Instance().getType<Popup_Leaderboard>()) {
        leaderboard->updateChipGiftButtonStateForUserId(userId, false);
    }
}

void refuseAsTooSoon(const std::string& userId) {
    switchGiftButtonOff(userId);
    tell("CHIP_GIFT_WAIT_24_HOURS");
}

void openRequestDialog(const Permission& permission) {
    // The id is captured by value because the `Permission` is a temporary of `onReply` and may be
    // gone when the dialog answers.
    const auto record = [userId = permission.userId](const std::string& requestId, const std::string& recipient) {
        // Without both values nothing is sent to the server, and no popup is shown.
        if (requestId.empty() || recipient.empty()) return;
        sendToZone("sCG", Json::object({{"target_dbid", userId}, {"request_id", requestId + "_" + userId}}));
    };
    AppSendRequest(permission.socialId, StringData::getString("CHIP_GIFT_APP_SEND_REQUEST_MESSAGE"), record).send();
}

void onPermission(const Permission& permission) {
    using enum Permission::Verdict;
    // An allowed gift with an empty social id falls through to the last line and is told as unable
    // to send.
    if (permission.verdict == ALLOWED && !permission.socialId.empty()) return openRequestDialog(permission);
    if (permission.verdict == TOO_SOON) return refuseAsTooSoon(permission.userId);
    tell(permission.verdict == NOT_BUDDIES ? "CHIP_GIFT_MUST_BE_FRIENDS" : "CHIP_GIFT_UNABLE_TO_SEND");
}

} // namespace

ChipGiftHelper::ChipGiftHelper() {
    listenToServer();
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &ChipGiftHelper::listenToServer);
}

void ChipGiftHelper::sendChipGift(const std::string& userId, const std::string& userName) {
    _names[userId] = userName;
    sendToZone("cCG", Json::object({{"target_dbid", userId}}));
}

void ChipGiftHelper::listenToServer() {
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &ChipGiftHelper::onReply);
}

void ChipGiftHelper::onReply(const Reply& reply) {
    if (reply.name() == "cCG") onPermission(Permission(reply));
    if (reply.name() == "rCG") onRecorded(reply.text(2), reply.integer(3));
}

void ChipGiftHelper::onRecorded(const std::string& userId, int outcome) {
    // The name is copied before its entry is erased. An id with no entry gives an empty name, and
    // so the success message that names nobody.
    const std::string name = _names[userId];
    _names.erase(userId);

    if (outcome == TOO_SOON_TO_RECORD) return refuseAsTooSoon(userId);
    if (outcome != RECORDED) return tell("CHIP_GIFT_UNABLE_TO_SEND");
    tell(name.empty() ? "CHIP_GIFT_SUCCESSFULLY_SENT" : "CHIP_GIFT_SUCCESSFULLY_SENT_TO", name);
    switchGiftButtonOff(userId);
}

} // namespace fennimar
