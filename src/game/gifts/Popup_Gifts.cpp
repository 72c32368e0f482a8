/*
 * Runs a shop with a tab for each type of gift and two or three buy buttons. A tap on a gift
 * reaches select(), which keeps it as the current gift, and a change of tab clears it. Buying
 * sends a room command, raises the shield and starts a timeout; a reply or the timeout ends the
 * wait. The current gift and the running timeout together decide whether the buttons work, so a
 * change to either is followed by updateButtons().
 */
#include "game/gifts/Popup_Gifts.h"

#include "game/gifts/GiftData.h"
#include "game/gifts/Screen_Gifts_GiftList.h"
#include "platform/display/Layout.h"
#include "platform/runtime/Timers.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/TextFormat.h"
#include "ui/controls/FallbackButton.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {

namespace {

// When no answer comes in this time the shop becomes usable again. The request is not taken back,
// and a late success reply still closes the popup.
constexpr double PURCHASE_TIMEOUT_DURATION = 2;
constexpr double DISABLED_PRICE_ALPHA = 0.3;

// These strings are more than labels: the page sends the type's name to the server and matches the
// subtypes against its records, so a changed spelling would leave a section without gifts.
const std::array<GiftType, 6> GIFT_TYPES{{
    {"Vesko's Gifts 1", {"Gifts", "Smokes"}},
    {"Vesko's Gifts 2", {"Bling", "Animals", "Star Signs"}},
    {"Love/Romance", {GiftType::UNNAMED}},
    {"Emotes", {"Emojis", "Thumbs"}},
    {"Food/Drink", {"Food", "Drink"}},
    {"VIP Gifts", {"Sayings", "Status", "Luck"}},
}};

ButtonData buyButton(const char* name, std::string label, Callback<> buy) {
    return {.label = std::move(label),
            .triggeredHandler = std::move(buy),
            .styleNames = {StyleNames::GIFT_SHOP_BUTTON_PANEL_BUTTON},
            .name = name};
}

Ref<DisplayObject> priceText(double price, bool isEnabled) {
    const auto text = make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_WHITE_LARGE_BOLD);
    text->setText(": " + MoneyUtil::chips(price));
    text->setAlpha(isEnabled ? 1 : DISABLED_PRICE_ALPHA);
    return text;
}

// Without an active room the count is 0, and the price for the table is then 0 too.
int seatedPlayerCount() {
    const Room* room = ServerConnection::Instance().getActiveRoom();
    return room ? room->integerVariable("spc") : 0;
}

} // namespace

Popup_Gifts::Popup_Gifts(int sfid, const std::string& dbid, const std::string& targetName) {
    std::vector<ButtonData> buttons;
    buttons.push_back(buyButton(BUY_FOR_SELF_BUTTON_NAME, StringData::getString("GIFTS_BUY_FOR_SELF"),
                                guarded([this] { buyFor(ServerConnection::Instance().getMyUserId()); })));
    // In a shop opened for the player's own seat this button would repeat the first, so it is left
    // out.
    if (dbid != ServerConnection::Instance().getMyUserName()) {
        buttons.push_back(buyButton(BUY_FOR_TARGET_BUTTON_NAME,
                                    StringData::getString("GIFTS_BUY_FOR_TARGET", targetName),
                                    guarded([this, sfid] { buyFor(sfid); })));
    }
    buttons.push_back(buyButton(BUY_FOR_TABLE_BUTTON_NAME, StringData::getString("GIFTS_BUY_FOR_TABLE"),
                                guarded(&Popup_Gifts::buyForTable)));
    setButtons(std::move(buttons));

    const Callback<GiftData&> onGiftSelected = guarded([this](GiftData& gift) { select(&gift); });
    std::vector<TabData> tabs;
    tabs.reserve(GIFT_TYPES.size());
    for (const GiftType& type : GIFT_TYPES) {
        // A selection belongs to the page that is being left, so it is cleared lest a gift out of
        // view be bought.
        tabs.push_back({.label = type.name,
                        .changeHandler = guarded([this] { select(nullptr); }),
                        .screen = screenOf<Screen_Gifts_GiftList>(type, sfid, onGiftSelected)});
    }
    setTabBarSpinnerList(true);
    setTabs(std::move(tabs));
}

void Popup_Gifts::init() {
    YoltBasePopup::init();
    // Has to exist before the next call, which hides it and gives the buttons their first state.
    _shield = addChild(invisibleQuad(Kernel::stageArea()));
    setPurchasePending(false);
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_Gifts::onReply);
}

void Popup_Gifts::select(GiftData* gift) {
    _currentGift = gift;
    updateButtons();
}

void Popup_Gifts::updateButtons() {
    updateButton(BUY_FOR_SELF_BUTTON_NAME, 1);
    updateButton(BUY_FOR_TARGET_BUTTON_NAME, 1);
    updateButton(BUY_FOR_TABLE_BUTTON_NAME, seatedPlayerCount());
}

// Shows the cost for all receivers: a gift of 500 at a table of 6 is priced at 3000. The button
// for the target may be missing, in which case nothing is done.
void Popup_Gifts::updateButton(std::string_view name, int receivers) {
    Button* button = _buttons->getButtonByName(name);
    if (!button) return;
    button->setEnabled(_currentGift && !_purchaseTimeout);
    // Comes after setEnabled(), because the text is dimmed according to the button's new state.
    button->setIcon(_currentGift ? priceText(_currentGift->price() * receivers, button->isEnabled()) : nullptr);
}

// Needs a current gift, which holds because the buttons are enabled only while there is one.
void Popup_Gifts::buyFor(int sfid) {
    setPurchasePending(true);
    sendToRoom("sGP", Json::object({{"sfid", sfid}, {"gid", _currentGift->id()}}));
}

void Popup_Gifts::buyForTable() {
    setPurchasePending(true);
    sendToRoom("sGPR", Json::object({{"gid", _currentGift->id()}}));
}

void Popup_Gifts::setPurchasePending(bool pending) {
    // An earlier timeout is stopped first, or it would end the new wait too soon.
    if (_purchaseTimeout) _purchaseTimeout->dispose();
    if (pending) {
        _purchaseTimeout = timers().after(PURCHASE_TIMEOUT_DURATION, guarded([this] { setPurchasePending(false); }));
    }
    _shield->setVisible(pending);
    // Comes last, since it reads whether a timeout is running.
    updateButtons();
}

void Popup_Gifts::onReply(const Reply& reply) {
    if (reply.name() == "rTGB" || reply.name() == "rTGRB") {
        onCloseTriggered();
    } else if (reply.name() == "eER") {
        // Ends the wait now instead of at the timeout, so that the gifts can be used again beneath
        // the chip shop.
        setPurchasePending(false);
        PopupManager::Instance().push(make<Popup_Shop>());
    }
}

} // namespace fennimar
