/*
 * Builds the settings panel from top to bottom: title bar, user id, rows, version and credit. The
 * area functions give every position in the panel's own coordinates, and `init` then moves the
 * whole panel to the stage's right edge. Each switch starts from a stored value and hands its
 * changes to a free function that saves them. Support opens a popup, while logging out closes the
 * session and goes back to the automatic login.
 */
#include "lobby/Popup_Settings.h"

#include "game/State_GameRoom.h"
#include "lobby/LobbyBottomBar.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "platform/services/SocialNetwork.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/states/State_AutoLogin.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/SoundManager.h"
#include "shell/StateManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/YoltBasePopup.h"
#include "shell/popups/standard/Popup_BasicConfirm.h"
#include "shell/text/StringData.h"
#include "social/support/Popup_Support.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/bar/GameBottomBar.h"
#include "table/strip/BottomBarButtons.h"
#include "ui/controls/ToggleSwitch.h"

namespace fennimar {

namespace {

// The order here is the order on the screen, since `rowArea` multiplies the value by the row
// height. A new row goes before `ROW_COUNT`, which sets how many separators are drawn.
enum Row { SHARING, SOUND, CHAT_BUBBLES, VIBRATION, SUPPORT, LOGOUT, ROW_COUNT };

/// Of the reference width.
constexpr double PANEL_WIDTH = 0.4;
// Fractions of the stage's height.
constexpr double MARGIN = 0.03;
constexpr double ARROW_HEIGHT = 0.044;
// Fractions of the height under the title.
constexpr double USER_ID_CAPTION_TOP = 0.02;
constexpr double USER_ID_TOP = 0.07;
constexpr double ROWS_TOP = 0.13;
// Six rows end at 0.13 + 6 * 0.084 = 0.634, which leaves room above the version at 0.84. More or
// taller rows must stay above that.
constexpr double ROW_HEIGHT = 0.084;
constexpr double VERSION_TOP = 0.84;
constexpr double CREDIT_TOP = 0.91;
/// Of a row's width.
constexpr double SWITCH_WIDTH = 0.25;

constexpr Size TITLE_BAR_BORDERS{1.0 / 7, 1.0 / 3};
/// From the margin, as a fraction of the cross's width.
constexpr double CROSS_INSET = 0.125;
constexpr double CROSS_PRESSED_SCALE = 0.8;

// Starts at x = 0 because it is relative to `_panel`, not to the stage.
Rect panelArea() {
    return {0, 0, PANEL_WIDTH * Kernel::referenceScreenWidth, Kernel::stageHeight};
}

// The column between the side margins, from the title's lower edge to the bottom of the panel. The
// margin depends on the stage's height although it is applied to the width.
Rect contentArea() {
    const Rect column = panelArea().inset(MARGIN * Kernel::stageHeight, 0);
    const double top = YoltBasePopup::TITLE_AREA().bottom();
    return {column.x, top, column.width, column.height - top};
}

// `LOGOUT` is 5, so its top lies at 0.13 + 5 * 0.084 = 0.55 of the content's height.
Rect rowArea(int row) {
    const Rect content = contentArea();
    return {content.x, content.y + (ROWS_TOP + row * ROW_HEIGHT) * content.height, content.width,
            ROW_HEIGHT * content.height};
}

// Agreeing leads on to `onFacebookClick`, which asks its own question before the account is
// converted.
void askGuestToSignIn() {
    PopupManager::Instance().push(make<Popup_BasicConfirm>(StringData::getString("GUEST_FACEBOOK_SHARE_POPUP_TITLE"),
                                                           StringData::getString("GUEST_FACEBOOK_SHARE_POPUP_MESSAGE"),
                                                           StringData::getString("GUEST_FACEBOOK_SHARE_SIGNIN_BUTTON"),
                                                           StringData::getString("CANCEL"),
                                                           LobbyBottomBar::onFacebookClick));
}

// A guest can't turn sharing on. The switch goes back before the question appears, so declining
// leaves it off, and nothing is saved on this path. Where the social network isn't supported, the
// choice is simply stored.
void onSharingChange(ToggleSwitch& toggle) {
    if (toggle.isSelected() && socialNetwork().isSupported() && !SessionManager::Instance().isFacebookUser()) {
        toggle.setSelected(false);
        return askGuestToSignIn();
    }
    UserData::Instance().setFacebookShare(toggle.isSelected());
}

void onSoundChange(ToggleSwitch& toggle) {
    UserData::Instance().setSoundEnabled(toggle.isSelected());
    // The button at the table means the opposite of the switch: it is selected when the sound is
    // off. Both have to change together, or the table would show the old setting.
    GameBottomBar::Instance().bottomBarButtons().setSoundButtonSelectedState(!toggle.isSelected());
}

void onChatBubblesChange(ToggleSwitch& toggle) {
    UserData::Instance().setShowChatBubbles(toggle.isSelected());
}

void onVibrationChange(ToggleSwitch& toggle) {
    UserData::Instance().setVibrateEnabled(toggle.isSelected());
}

// The session is closed first, so that the login doesn't begin with the old one still open.
void logOut() {
    SessionManager::Instance().closeExistingUserSession();
    State_AutoLogin::enter();
}

/// Signing out deletes a guest's only credentials, and with them the account, so a guest is asked first.
void onLogout() {
    if (SessionManager::Instance().isFacebookUser()) return logOut();
    PopupManager::Instance().push(make<Popup_BasicConfirm>(
        StringData::getString("SETTINGS_GUEST_LOGOUT_TITLE"), StringData::getString("SETTINGS_GUEST_LOGOUT_MESSAGE"),
        StringData::getString("YES"), StringData::getString("NO"), logOut));
}

} // namespace

Popup_Settings::Popup_Settings(Callback<> onCloseCallback) : _onCloseCallback(*this, std::move(onCloseCallback)) {}

void Popup_Settings::init() {
    BaseSlideoutPopup::init();
    _panel = addChild(make<Sprite>());
    // With a stage of 1200 and a reference width of 1000, the panel is 400 wide and starts at 800.
    _panel->setX(Kernel::stageWidth - panelArea().width);
    _panel->addChild(nineSlice(Kernel::texture(Resource::GFX_SETTINGS_POPUP_BG), panelArea()));

    addTitleBar();
    addNote(Theme::GOLD_TINY_BOLD_LABEL, StringData::getString("SUPPORT_USER_ID"), USER_ID_CAPTION_TOP);
    addNote(Theme::WHITE_TINY_LABEL, SessionManager::Instance().userId(), USER_ID_TOP);
    addRows();
    addNote(Theme::WHITE_TINY_LABEL, StringData::getString("VERSION_NUMBER", Config::VERSION_NUMBER()), VERSION_TOP);
    addNote(Theme::WHITE_TINY_LABEL, StringData::getString("SETTINGS_CREDIT"), CREDIT_TOP);
}

void Popup_Settings::addTitleBar() {
    constexpr double BORDER = YoltBasePopup::BORDER_SIZE;
    const Rect bar{BORDER, BORDER, panelArea().width - 2 * BORDER, contentArea().y};
    _panel->addChild(nineSlice(Kernel::texture("main/common/Pop_Up_Title_Bar"), bar, TITLE_BAR_BORDERS));
    stretchOver(
        *_panel->addChild(make<Label>(Theme::GOLD_LARGE_TYPEWRITER_LABEL, StringData::getString("SETTINGS_TITLE"))),
        bar);

    const auto cross = _panel->addChild(make<Button>(Theme::CROSS_BUTTON));
    cross->setScaleWhenDown(CROSS_PRESSED_SCALE);
    // Gives the cross its size, which the next line needs for its inset.
    cross->validate();
    // The cross's right edge is set in from the margin: for a cross 80 wide, by 10.
    place(*cross, {contentArea().right() - CROSS_INSET * cross->width(), bar.centre().y}, Anchor::RIGHT);
    listen(*cross, Button::TRIGGERED, &Popup_Settings::onCloseTriggered);
}

// `top` is a fraction of the height under the title, as in the constants above, not a distance.
void Popup_Settings::addNote(std::string_view style, const std::string& text, double top) {
    const auto note = _panel->addChild(make<Label>(style, text));
    note->setWidth(contentArea().width);
    note->setPosition(contentArea().at({0, top}));
}

void Popup_Settings::addRows() {
    // Separators come first, so that the controls added later lie over them. Each row gets one,
    // the logout row included, even when its button is left out.
    for (int row = 0; row < ROW_COUNT; ++row) {
        const auto separator = _panel->addChild(Kernel::image(Resource::GFX_SETTINGS_SEPARATOR));
        separator->setWidth(contentArea().width);
        placeIn(*separator, rowArea(row), Anchor::TOP_LEFT);
    }

    // Sound and vibration take their starting values from `SoundManager`, the other two from
    // `UserData`. All four handlers save to `UserData`.
    addSwitchRow(SHARING, "SETTINGS_FACEBOOK", UserData::Instance().facebookShare(), onSharingChange);
    addSwitchRow(SOUND, "SETTINGS_SOUND", SoundManager::Instance().soundEnabled(), onSoundChange);
    addSwitchRow(CHAT_BUBBLES, "SETTINGS_CHAT_BUBBLES", UserData::Instance().showChatBubbles(), onChatBubblesChange);
    addSwitchRow(VIBRATION, "SETTINGS_VIBRATE", SoundManager::Instance().vibrateEnabled(), onVibrationChange);
    addSupportRow();
    // At a table there is no logout button. As this returns early, a row that should appear there
    // too must be added above.
    if (StateManager::Instance().currentState<State_GameRoom>()) return;

    const auto logout = addRowButton("SETTINGS_LOGOUT", onLogout);
    logout->setHeight(rowArea(LOGOUT).height);
    placeIn(*logout, rowArea(LOGOUT), Anchor::LEFT);
}

// `labelId` is the key of a text, not the text itself. The caller has to place the button and give
// it its size.
Ref<Button> Popup_Settings::addRowButton(std::string_view labelId, Callback<> onTap) {
    auto button = _panel->addChild(make<Button>(Theme::SETTING_BUTTON, StringData::getString(labelId)));
    listen(*button, Button::TRIGGERED, std::move(onTap));
    return button;
}

// `isOn` is set before the listener is added, so that setting the starting value isn't taken for a
// change by the player. The callbacks hold the switch by reference, which works because the switch
// and its label belong to the same panel.
void Popup_Settings::addSwitchRow(int row, std::string_view labelId, bool isOn, void (*onChange)(ToggleSwitch&)) {
    const Rect area = rowArea(row);
    ToggleSwitch& toggle = *_panel->addChild(make<ToggleSwitch>());
    toggle.setName(std::string(labelId));
    toggle.setSelected(isOn);
    toggle.setWidth(SWITCH_WIDTH * area.width);
    placeIn(toggle, area, Anchor::RIGHT);
    listen(toggle, ToggleSwitch::CHANGE, [&toggle, onChange] { onChange(toggle); });

    // A tap on the label flips the switch instead of calling `onChange` itself, so both ways of
    // changing the setting share one path. In a row 400 wide, the switch takes 100 and the label
    // the other 300.
    const auto label = addRowButton(labelId, [&toggle] { toggle.setSelectionWithAnimation(!toggle.isSelected()); });
    stretchOver(*label, {area.x, area.y, area.width - toggle.width(), area.height});
}

void Popup_Settings::addSupportRow() {
    const auto arrow = _panel->addChild(Kernel::image(Resource::GFX_SETTINGS_SUPPORT_ICON));
    fitHeight(*arrow, ARROW_HEIGHT * Kernel::stageHeight);
    placeIn(*arrow, rowArea(SUPPORT), Anchor::RIGHT);

    const auto button =
        addRowButton("SUPPORT_SUPPORT_TITLE", [] { PopupManager::Instance().pushOnce<Popup_Support>(); });
    // Added after the arrow and stretched over the full row, so a tap on the arrow reaches the
    // button too.
    stretchOver(*button, rowArea(SUPPORT));
}

void Popup_Settings::onCloseTriggered() {
    // The callback goes first, before the base class begins to close the panel.
    _onCloseCallback();
    BaseSlideoutPopup::onCloseTriggered();
}

} // namespace fennimar
