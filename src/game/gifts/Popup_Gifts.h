#pragma once

#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class GiftData;
class Quad;
class Timer;

/// The table's gift shop, opened for the player in one seat: a gift is bought for them, for oneself or for everyone.
class Popup_Gifts : public YoltBasePopup {
public:
    static constexpr const char* BUY_FOR_SELF_BUTTON_NAME = "BuyForSelfButtonName";
    static constexpr const char* BUY_FOR_TARGET_BUTTON_NAME = "BuyForTargetButtonName";
    static constexpr const char* BUY_FOR_TABLE_BUTTON_NAME = "BuyForTableButtonName";

    /// The target's server user id, database id and shown name.
    Popup_Gifts(int sfid, const std::string& dbid, const std::string& targetName);

protected:
    void init() override;

private:
    void select(GiftData* gift);
    void updateButtons();
    void updateButton(std::string_view name, int receivers);

    void buyFor(int sfid);
    void buyForTable();
    void setPurchasePending(bool pending);
    void onReply(const Reply& reply);

    Ref<GiftData> _currentGift;
    /// Keeps every touch from the popup while a purchase awaits its answer.
    Ref<Quad> _shield;
    Weak<Timer> _purchaseTimeout;
};

} // namespace fennimar
