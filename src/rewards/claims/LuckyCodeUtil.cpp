/*
 * Sends a promo code to the server and shows either the reason for its refusal or a list of what
 * it granted. popupFor chooses between the two, and building the text of an accepted code also
 * starts the profile refreshes. The callback goes to the popup as its close handler, or runs
 * directly when the code is empty or the answer holds no result.
 */
#include "rewards/claims/LuckyCodeUtil.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "rewards/WebAnswer.h"
#include "rewards/claims/Popup_BasicMessageShare.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"

namespace fennimar {

using WebAnswer::isOne;

namespace {

/// The id of the text that says why the code is no good; null when it was accepted.
const char* refusalOf(const Json& result) {
    // The tests run from the most basic reason to the least: a code that does not exist is
    // reported as invalid, whatever the other two members say.
    if (!isOne(result["exists"])) return "LUCKY_CODE_MESSAGE_INVALID";
    if (isOne(result["already_used"])) return "LUCKY_CODE_MESSAGE_ALREADY_USED";
    if (!isOne(result["active"])) return "LUCKY_CODE_MESSAGE_EXPIRED";
    return nullptr;
}

/// Lists what the code has granted, and has the profile catch up with each.
std::string takeInBonuses(const Json& result) {
    // This has side effects besides the text, so it should run once for each accepted answer.
    UserData& player = UserData::Instance();
    std::vector<std::string> lines;
    // An amount of 0 or less adds no line and leaves the cash as it is.
    if (const double chips = result["boost_chips"].number(); chips > 0) {
        lines.push_back("• $" + MoneyUtil::getLongCashString(chips) + " chips");
        player.refreshCash();
    }
    for (const auto& [member, textId] : {std::pair{"boost_elite_day", "LUCKY_CODE_MESSAGE_ACCEPTED_VIP_DAY_PASS"},
                                         {"boost_elite_month", "LUCKY_CODE_MESSAGE_ACCEPTED_VIP_MONTH"}}) {
        // A pass counts if either reading of the member gives 1. Day and month are tested
        // separately, so a code that grants both gets two lines.
        if (!isOne(result[member]) && result[member].integer() != 1) continue;
        lines.push_back("• " + StringData::getString(textId));
        player.refreshEliteExpire();
    }
    if (const double bullion = result["boost_bullion"].number(); bullion > 0) {
        lines.push_back("• " + numberText(bullion) + " bullion");
        player.refreshBullion();
    }
    return StringData::getString("LUCKY_CODE_MESSAGE_ACCEPTED_BASE") + join(lines, "\n");
}

// The refusal is settled first, because takeInBonuses must not run for a refused code. Only the
// accepted popup is given a share text, and that is what makes it offer "Share".
Ref<BasePopup> popupFor(const Json& result, const Callback<>& onClose) {
    if (const char* refusal = refusalOf(result)) {
        return make<Popup_BasicMessageShare>(StringData::getString("LUCKY_CODE_TITLE_INVALID"),
                                             StringData::getString(refusal), onClose);
    }
    return make<Popup_BasicMessageShare>(StringData::getString("LUCKY_CODE_TITLE_ACCEPTED"), takeInBonuses(result),
                                         onClose,
                                         StringData::getString("LUCKY_CODE_SHARE_MESSAGE", result["luckycode"].text()));
}

} // namespace

void LuckyCodeUtil::processLuckyCode(const std::string& luckycode, const Callback<>& callback) {
    if (luckycode.empty()) return callback();

    // The lambda keeps its own copy of callback, since the reference passed in may no longer be
    // valid when the answer arrives.
    const auto onAnswer = [callback](const Json& answer) {
        const Json& result = answer["luckycode_response"];
        if (isOne(answer["success"]) && !result.isNull())
            return PopupManager::Instance().push(popupFor(result, callback));
        trace("LuckyCodeUtil: no result: {} {}", answer["code"].text(), answer["message"].text());
        callback();
    };
    WebAnswer::request("mobile/luckycode.php",
                       {{"luckycode", luckycode}, {"user_id", SessionManager::Instance().userDBID()}},
                       guarded(onAnswer));
}

} // namespace fennimar
