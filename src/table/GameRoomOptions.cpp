/*
 * Builds a toggle at the left of the menu and, to its right, a row of buttons that opens and
 * closes with it. The Lobby tap leaves as a bubbled event, while Stand and Sit-out go straight to
 * the room as short messages. Whether the player sits out is held only in the selected flag of
 * that toggle. The row has to be built before the first setMenuState, which reaches into its
 * buttons.
 */
#include "table/GameRoomOptions.h"

#include "platform/kit/LayoutGroup.h"
#include "platform/kit/ToggleButton.h"
#include "session/ServerConnection.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/TableEvents.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Fractions of the menu's height.
constexpr double BUTTON_SIZE = 0.7;
// Twice this margin and one button make up the whole height (0.15 + 0.7 + 0.15 = 1), so a button
// sits centred.
constexpr double MARGIN = 0.15;

// The second picture is set for SELECTED alone, so the other states keep the first.
Ref<ToggleButton> pictureToggle(std::string_view off, std::string_view on, double size) {
    auto toggle = pictureButton<ToggleButton>(Theme::DOWN_SHRINK_TOGGLE_BUTTON, off, size);
    toggle->setSkin(Kernel::image(on), ControlState::SELECTED);
    return toggle;
}

} // namespace

GameRoomOptions::GameRoomOptions(double height) {
    addChild(invisibleQuad({0, 0, height, height}));
    addButtonRow(height);

    _openCloseToggle = addChild(pictureToggle(Resource::GFX_GAME_ROOM_OPTIONS_OPEN,
                                              Resource::GFX_GAME_ROOM_OPTIONS_CLOSE, BUTTON_SIZE * height));
    _openCloseToggle->setPosition(MARGIN * height, MARGIN * height);
    listen(*_openCloseToggle, Control::CHANGE,
           [this] { _buttonContainer->setVisible(_openCloseToggle->isSelected()); });

    setMenuState(GAME_ROOM_OPTIONS_STATE_STOOD);
}

void GameRoomOptions::addButtonRow(double height) {
    _buttonContainer = addChild(make<LayoutGroup>(Theme::GAME_ROOM_OPTIONS_LAYOUT_GROUP));
    // The row starts where the toggle ends: at height 100 the toggle spans 15 to 85, and the row
    // begins at 85.
    _buttonContainer->setX((MARGIN + BUTTON_SIZE) * height);
    _buttonContainer->setHeight(height);
    _buttonContainer->setPaddingTop(MARGIN * height);
    _buttonContainer->setPaddingBottom(MARGIN * height);
    _buttonContainer->setVisible(false);

    const double size = BUTTON_SIZE * height;
    const auto addButton = [&](std::string_view picture) {
        return _buttonContainer->addChild(pictureButton(Theme::DOWN_SHRINK_BUTTON, picture, size));
    };
    _lobbyButton = addButton(Resource::GFX_GAME_ROOM_OPTIONS_LOBBY);
    _standButton = addButton(Resource::GFX_GAME_ROOM_OPTIONS_STAND);
    _sitOutButton = _buttonContainer->addChild(
        pictureToggle(Resource::GFX_GAME_ROOM_OPTIONS_SIT_OUT, Resource::GFX_GAME_ROOM_OPTIONS_SIT_IN, size));

    listen(*_lobbyButton, Button::TRIGGERED, [this] { bubble(GAME_ROOM_LEAVE); });
    listen(*_standButton, Button::TRIGGERED, [] { sendToRoom("tST"); });
    listen(*_sitOutButton, Button::TRIGGERED, [this] { sendToRoom(getIsSatOut() ? "aSI" : "aSO"); });
}

void GameRoomOptions::setVisible(bool visible) {
    Sprite::setVisible(visible);
    _openCloseToggle->setSelected(false);
    setMenuState(GAME_ROOM_OPTIONS_STATE_STOOD);
}

void GameRoomOptions::setMenuState(std::string_view state) {
    _isStood = state == GAME_ROOM_OPTIONS_STATE_STOOD;
    const bool maySitOut = state == GAME_ROOM_OPTIONS_STATE_SAT;
    // A tournament seat counts as seated, so it may stand up but not sit out. A state outside the
    // three leaves the buttons as they are.
    if (!_isStood && !maySitOut && state != GAME_ROOM_OPTIONS_STATE_SAT_TOURNAMENT) return;

    setAvailable(*_standButton, !_isStood);
    setAvailable(*_sitOutButton, maySitOut);
    // getIsSatOut reads the toggle itself, so a toggle that is not on offer must not stay
    // selected.
    if (!maySitOut) setIsSatOut(false);
}

void GameRoomOptions::setCanLeave(bool canLeave) {
    _canLeave = canLeave;
    setAvailable(*_lobbyButton, canLeave);
    // Stand needs a seat as well as leave to go: for a player who is stood, canLeave enables Lobby
    // but not Stand.
    setAvailable(*_standButton, canLeave && !_isStood);
}

bool GameRoomOptions::getIsSatOut() const {
    return _sitOutButton->isSelected();
}

// The message to the room hangs on TRIGGERED and not on this flag.
void GameRoomOptions::setIsSatOut(bool isSatOut) {
    _sitOutButton->setSelected(isSatOut);
}

} // namespace fennimar
