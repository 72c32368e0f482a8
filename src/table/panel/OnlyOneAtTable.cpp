/*
 * Offers two buttons above a message and reports the choice as events, without changing the panel
 * itself. Waiting is announced on this view, where PlayerPanel listens and switches to the next
 * view; leaving bubbles up through the parents.
 */
#include "table/panel/OnlyOneAtTable.h"

#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "table/TableEvents.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// The buttons span 0.15 to 0.45 and 0.55 to 0.85 of the width and end at 0.6 of the height, just
// where the message begins.
constexpr Rect WAIT_BUTTON{0.15, 0.2, 0.3, 0.4};
constexpr Rect LOBBY_BUTTON{0.55, 0.2, 0.3, 0.4};
constexpr Rect MESSAGE{0, 0.6, 1, 0.3};

} // namespace

OnlyOneAtTable::OnlyOneAtTable(Size size) : BasePlayerPanelState(size) {
    const auto addButton = [this](const Rect& place, std::string_view labelId) {
        return addChild(makeOver<Button>(part(place), Theme::WAITING_LIST_BUTTON, StringData::getString(labelId)));
    };
    listen(*addButton(WAIT_BUTTON, "ONLY_ONE_AT_TABLE_WAIT"), Button::TRIGGERED, [this] { dispatch(WAIT_CHOSEN); });
    listen(*addButton(LOBBY_BUTTON, "ONLY_ONE_AT_TABLE_LOBBY"), Button::TRIGGERED, [this] { bubble(GAME_ROOM_LEAVE); });
    _message = addChild(makeOver(part(MESSAGE), Theme::WHITE_TINY_BOLD_LABEL_TIGHT));
}

void OnlyOneAtTable::setMessage(const std::string& message) {
    _message->setText(message);
}

} // namespace fennimar
