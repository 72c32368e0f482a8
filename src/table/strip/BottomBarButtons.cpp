/*
 * Fills a clipped, scrolling list with the buttons of the table's strip and ties each to a
 * handler. A handler that opens a side panel goes through setActiveButton, which disables the
 * other buttons and sets _menuOpen; the callback given to the panel undoes this when it closes.
 * What the table allows for the screenshot and table king buttons is kept apart from their enabled
 * state, so that it survives an open panel. Entering the stage puts the strip back to rest and
 * reads the toggles from the user's settings.
 */
#include "table/strip/BottomBarButtons.h"

#include <cmath>

#include "game/State_GameRoom.h"
#include "game/Table.h"
#include "lobby/Popup_Settings.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/ToggleButton.h"
#include "platform/kit/lists/ListBase.h"
#include "rewards/jackpots/Popup_Jackpots.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/StateManager.h"
#include "shell/popups/PopupManager.h"
#include "social/invites/Popup_InviteFriends.h"
#include "social/leaderboard/Popup_Leaderboard.h"
#include "social/support/Popup_Support.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/side/Popup_Screenshot.h"
#include "table/side/chat/Popup_ChatPlayer.h"
#include "table/side/king/Popup_TableKing.h"
#include "table/side/mute/Popup_MuteUsers.h"
#include "table/side/scenery/Popup_DealersAndTables.h"
#include "table/strip/BottomBarButtonData.h"
#include "table/strip/BottomBarButtonListAccessory.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

using namespace Resource;

namespace {

/// Of the strip's height.
constexpr double LIST_MARGIN = 0.1;
// In a strip 100 high the list is 80 high and starts at 10, and its buttons are 60 square.
constexpr double BUTTON_SIZE = 0.6;
/// Of the strip's width.
constexpr double SHADE_WIDTH = 0.1;

struct Pictures {
    std::string_view enabled;
    std::string_view disabled;
};

template <class Kind = Button>
Ref<Kind> makeButton(Pictures pictures, std::string_view styleName = Theme::DOWN_SHRINK_BUTTON) {
    auto button = make<Kind>(styleName);
    button->setSkin(Kernel::image(pictures.enabled));
    // Without a skin of its own for this state, a button that setActiveButton disables would not
    // get its disabled picture.
    button->setSkin(Kernel::image(pictures.disabled), ControlState::DISABLED);
    return button;
}

/// It is selected while its setting is off.
Ref<ToggleButton> makeToggle(Pictures on, Pictures off) {
    auto toggle = makeButton<ToggleButton>(on, Theme::DOWN_SHRINK_TOGGLE_BUTTON);
    toggle->setSkin(Kernel::image(off.enabled), ControlState::SELECTED);
    toggle->setSkin(Kernel::image(off.disabled), ControlState::SELECTED_DISABLED);
    return toggle;
}

// Null outside the game room, so callers have to test it before use.
Table* currentTable() {
    const auto* gameRoom = StateManager::Instance().currentState<State_GameRoom>();
    return gameRoom ? gameRoom->table() : nullptr;
}

} // namespace

BottomBarButtons::BottomBarButtons(double width, double height) {
    const Rect strip{0, 0, width, height};
    clip(*this, strip);

    _list = addChild(make<ListBase>(Theme::BOTTOM_BAR_BUTTON_LIST));
    _list->setItemRendererFactory(BottomBarButtonListAccessory::itemRendererFactory);
    _list->setSelectable(false);
    _list->setSize(width, (1 - 2 * LIST_MARGIN) * height);
    _list->setY(LIST_MARGIN * height);
    addButtons(BUTTON_SIZE * height);
    // Must follow addButtons, since the pool gets one row for each button and the list would still
    // be empty before.
    AccessoryPool<BottomBarButtonListAccessory>::install(*this, _list->dataProvider().size());
    // Added after the list, so that the shades lie over the buttons.
    addShades(strip.size());

    listen(*this, ADDED_TO_STAGE, &BottomBarButtons::onTableEntered);
}

void BottomBarButtons::addButtons(double size) {
    // These four are also kept in fields, because their state is changed later from outside their
    // handlers.
    _tableKingButton = makeButton({GFX_TABLE_MENU_TABLE_KING, GFX_TABLE_MENU_TABLE_KING_DISABLED});
    _screenShotButton = makeButton({GFX_TABLE_MENU_SCREENSHOT, GFX_TABLE_MENU_SCREENSHOT_DISABLED});
    _soundButton = makeToggle({GFX_TABLE_MENU_SOUND_ON, GFX_TABLE_MENU_SOUND_ON_DISABLED},
                              {GFX_TABLE_MENU_SOUND_OFF, GFX_TABLE_MENU_SOUND_OFF_DISABLED});
    _tableLightButton = makeToggle({GFX_TABLE_MENU_TABLE_LIGHT_ON, GFX_TABLE_MENU_TABLE_LIGHT_ON_DISABLED},
                                   {GFX_TABLE_MENU_TABLE_LIGHT_OFF, GFX_TABLE_MENU_TABLE_LIGHT_OFF_DISABLED});

    using Strip = BottomBarButtons;
    const std::pair<Handler, Ref<Button>> entries[] = {
        {&Strip::onPlayerChat, makeButton({GFX_TABLE_MENU_PLAYER_CHAT, GFX_TABLE_MENU_PLAYER_CHAT_DISABLED})},
        {&Strip::onDealerChat, makeButton({GFX_TABLE_MENU_DEALER_CHAT, GFX_TABLE_MENU_DEALER_CHAT_DISABLED})},
        {&Strip::onLeaderboard, makeButton({GFX_TABLE_MENU_LEADERBOARD, GFX_TABLE_MENU_LEADERBOARD_DISABLED})},
        {&Strip::onMute, makeButton({GFX_TABLE_MENU_MUTE, GFX_TABLE_MENU_MUTE_DISABLED})},
        {&Strip::onInviteFriends, makeButton({GFX_TABLE_MENU_INVITE_FRIENDS, GFX_TABLE_MENU_INVITE_FRIENDS_DISABLED})},
        {&Strip::onTableKing, _tableKingButton},
        {&Strip::onTableDealer, makeButton({GFX_TABLE_MENU_TABLE_DEALER, GFX_TABLE_MENU_TABLE_DEALER_DISABLED})},
        {&Strip::onJackpot, makeButton({GFX_TABLE_MENU_JACKPOT, GFX_TABLE_MENU_JACKPOT_DISABLED})},
        {&Strip::onSound, _soundButton},
        {&Strip::onTableLight, _tableLightButton},
        {&Strip::onChips, makeButton({GFX_TABLE_MENU_CHIPS, GFX_TABLE_MENU_CHIPS_DISABLED})},
        {&Strip::onFaq, makeButton({GFX_TABLE_MENU_FAQ, GFX_TABLE_MENU_FAQ_DISABLED})},
        {&Strip::onScreenshot, _screenShotButton},
        {&Strip::onSettings, makeButton({GFX_TABLE_MENU_SETTINGS, GFX_TABLE_MENU_SETTINGS_DISABLED})},
        {&Strip::onLikeYolt, makeButton({GFX_TABLE_MENU_LIKE_YOLT, GFX_TABLE_MENU_LIKE_YOLT_DISABLED})},
        {&Strip::onLikeTheVesko, makeButton({GFX_TABLE_MENU_LIKE_THE_VESKO, GFX_TABLE_MENU_LIKE_THE_VESKO_DISABLED})},
    };
    for (const auto& [handler, button] : entries) {
        // The handler gets the button itself, as it may have to name it as the active one. Only a
        // reference is captured; the list item holds the Ref that keeps the button alive.
        const auto onTap = [this, handler = handler, &button = *button] { (this->*handler)(button); };
        _list->dataProvider().add(make<BottomBarButtonData>(size, button, guarded(onTap)));
    }
}

void BottomBarButtons::addShades(Size strip) {
    const double width = SHADE_WIDTH * strip.width;
    const auto addShade = [&](double x) {
        auto shade = addChild(Kernel::image(GFX_COMMON_SHADOW));
        shade->setTouchable(false);
        stretchOver(*shade, {x, 0, width, strip.height});
        return shade;
    };
    // Placed one width in and then mirrored about its left edge, so it covers the strip's first
    // tenth. In a strip 400 wide it goes from 40..80 to 0..40.
    const auto left = addShade(width);
    left->setScaleX(-left->scaleX());
    // Rounded up to a whole unit: for a width of 405 the shade starts at 365 instead of 364.5, and
    // the half unit that sticks out is clipped.
    addShade(std::ceil(strip.width - width));
}

void BottomBarButtons::setScreenShotButtonState(bool active) {
    // Stored even while a panel is up. The button itself is then left alone, and setActiveButton
    // applies the value when the panel closes.
    _screenShotButtonActive = active;
    if (!_menuOpen) _screenShotButton->setEnabled(active);
}

void BottomBarButtons::setTableKingButtonState(bool active) {
    _tableKingButtonActive = active;
    // The same delay as for the screenshot button: enabling it now would offer a second button
    // beside the active one.
    if (!_menuOpen) _tableKingButton->setEnabled(active);
}

void BottomBarButtons::setSoundButtonSelectedState(bool selected) {
    _soundButton->setSelected(selected);
}

void BottomBarButtons::setActiveButton(const Button* button) {
    for (const auto& item : _list->dataProvider().items<BottomBarButtonData>()) {
        // Null enables every button, otherwise just the one that matches by address.
        item->button().setEnabled(!button || button == &item->button());
    }
    // These two come after the loop, which would otherwise enable them again against the table's
    // wish.
    if (!_screenShotButtonActive) _screenShotButton->setEnabled(false);
    if (!_tableKingButtonActive) _tableKingButton->setEnabled(false);
    _menuOpen = button != nullptr;
}

Callback<> BottomBarButtons::backToRest() {
    // Handed to a panel as its close callback, which is how the strip's buttons come back.
    return guarded([this] { setActiveButton(nullptr); });
}

void BottomBarButtons::openPanel(const Button& button, Ref<BasePopup> panel) {
    // The other buttons are disabled before the panel appears, so no second one can be opened from
    // the strip meanwhile.
    setActiveButton(&button);
    PopupManager::Instance().push(std::move(panel));
}

/// The strip outlives its table: a panel may have gone without closing, and the settings may be another player's.
void BottomBarButtons::onTableEntered() {
    // Clears _menuOpen as well, so later calls about what the table allows take effect at once
    // again.
    setActiveButton(nullptr);
    _soundButton->setSelected(!UserData::Instance().soundEnabled());
    _tableLightButton->setSelected(!UserData::Instance().tableLightEnabled());
}

void BottomBarButtons::onPlayerChat(Button& button) {
    // Without a table there is no chat to show, and the strip stays at rest.
    if (const Table* table = currentTable()) {
        openPanel(button, make<Popup_ChatPlayer>(table->userChatHandler(), backToRest()));
    }
}

void BottomBarButtons::onDealerChat(Button& button) {
    if (const Table* table = currentTable()) {
        openPanel(button, make<Popup_ChatDealer>(table->dealerChatHandler(), backToRest()));
    }
}

void BottomBarButtons::onLeaderboard(Button&) {
    // Pushed without openPanel, so the strip's buttons stay as they are and no close callback is
    // needed.
    PopupManager::Instance().push(make<Popup_Leaderboard>());
}

void BottomBarButtons::onMute(Button& button) {
    openPanel(button, make<Popup_MuteUsers>(backToRest()));
}

void BottomBarButtons::onInviteFriends(Button&) {
    PopupManager::Instance().push(make<Popup_InviteFriends>());
}

void BottomBarButtons::onTableKing(Button& button) {
    openPanel(button, make<Popup_TableKing>(backToRest()));
}

void BottomBarButtons::onTableDealer(Button& button) {
    openPanel(button, make<Popup_DealersAndTables>(backToRest()));
}

void BottomBarButtons::onJackpot(Button&) {
    PopupManager::Instance().push(make<Popup_Jackpots>());
}

/// A toggle flips after its handler, so one that is still selected is being switched on.
void BottomBarButtons::onSound(Button& toggle) {
    // With sound on the toggle is unselected, so a tap passes false and turns sound off; the flip
    // to selected follows.
    UserData::Instance().setSoundEnabled(toggle.isSelected());
}

void BottomBarButtons::onTableLight(Button& toggle) {
    if (Table* table = currentTable()) table->setTableLightState(toggle.isSelected());
}

void BottomBarButtons::onChips(Button&) {
    // The same popup as for onFaq, but opened at its chips page.
    PopupManager::Instance().push(make<Popup_Support>(Popup_Support::Page::CHIPS));
}

void BottomBarButtons::onFaq(Button&) {
    PopupManager::Instance().push(make<Popup_Support>());
}

void BottomBarButtons::onScreenshot(Button& button) {
    // The weak reference is set for as long as the panel exists, so a second tap cannot make
    // another. It does not keep the panel alive, and needs no reset when the panel goes.
    if (_screenshotPanel) return;
    const auto panel =
        make<Popup_Screenshot>(backToRest(), ServerConnection::Instance().getMyUserName(), Table::LastGameId());
    _screenshotPanel = panel.get();
    openPanel(button, panel);
}

void BottomBarButtons::onSettings(Button& button) {
    // Done here instead of in openPanel, because pushOnce is given the popup's type and arguments
    // and not a finished panel.
    setActiveButton(&button);
    PopupManager::Instance().pushOnce<Popup_Settings>(backToRest());
}

void BottomBarButtons::onLikeYolt(Button&) {
    Kernel::launchURL(Config::YOLT_FAN_PAGE);
}

void BottomBarButtons::onLikeTheVesko(Button&) {
    Kernel::launchURL(Config::VESKO_FAN_PAGE);
}

} // namespace fennimar
