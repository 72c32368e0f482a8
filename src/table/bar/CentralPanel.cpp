/*
 * Stacks the own box, the Sit button and the waiting list in one place and shows at most one of
 * them, as changeState picks. The constructor makes all three before it enters the Sit state,
 * since that state touches the box and hides the rest.
 */
#include "table/bar/CentralPanel.h"

#include "session/ServerConnection.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "table/bar/WaitingListInfo.h"
#include "table/seats/PlayerUserBox.h"
#include "ui/ViewParts.h"
#include "ui/controls/ButtonExactLayout.h"

namespace fennimar {

namespace {

constexpr double AVATAR_SIZE = 0.22;
// The negative fraction lifts the box above the panel's top edge: 7.5 up at a height of 100.
constexpr Anchor OWN_BOX{0.5, -0.075};
constexpr Rect SIT_BUTTON{0, 0.275, 1, 0.45};

} // namespace

CentralPanel::CentralPanel(double width, double height) {
    const Size size{width, height};
    // With the pivot in the middle, setPosition places the panel's centre.
    setPivot(width / 2, height / 2);

    _playerUserBox = addChild(make<PlayerUserBox>(ofFeltHeight(AVATAR_SIZE)));
    _playerUserBox->setPosition(Rect::ofSize(size).at(OWN_BOX));

    _sitButton = addChild(makeOver<ButtonExactLayout>(partOf(size, SIT_BUTTON), Theme::TABLE_SIT_BUTTON,
                                                      StringData::getString("GAME_SIT")));
    // The server chooses the seat.
    listen(*_sitButton, Button::TRIGGERED, [] { sendToRoom("tSU", Json::object({{"seat", 0}})); });

    _waitingList = addChild(make<WaitingListInfo>(width, height));
    changeState(CENTRAL_PANEL_STATE_SIT);
}

void CentralPanel::changeState(State state, std::optional<WaitingListStatus> params) {
    if (state == CENTRAL_PANEL_STATE_SIT) {
        _playerUserBox->updateUser(nullptr);
        showOnly(_sitButton);
    } else if (state == CENTRAL_PANEL_STATE_USER) {
        showOnly(_playerUserBox);
    } else if (state == CENTRAL_PANEL_STATE_WAITING_LIST) {
        // Without params the list keeps the figures it last had.
        if (params) _waitingList->updateWaitingList(params->waitingCount, params->position);
        showOnly(_waitingList);
    } else if (state == CENTRAL_PANEL_STATE_NONE) {
        showOnly(nullptr);
    }
}

void CentralPanel::showOnly(const DisplayObject* part) {
    // Null matches no child, so it hides them all.
    for (const auto& child : children()) child->setVisible(child.get() == part);
}

} // namespace fennimar
