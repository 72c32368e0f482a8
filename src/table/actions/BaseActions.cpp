/*
 * Rebuilds a row of buttons from each offer, and packs decisions as JSON into events that bubble
 * up towards the player panel.
 */
#include "table/actions/BaseActions.h"

#include "platform/kit/Button.h"
#include "platform/kit/LayoutGroup.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "style/Theme.h"
#include "table/panel/PlayerPanel.h"

namespace fennimar {

BaseActions::BaseActions(Size size, double rowHeight)
    : BasePlayerPanelState(size), _row(addChild(make<LayoutGroup>(Theme::TABLE_ACTIONS_BUTTON_LAYOUT_GROUP))) {
    _row->setSize(size.width, rowHeight * size.height);
}

std::string BaseActions::callLabel(double toCall) {
    return "Call\n" + MoneyUtil::chips(toCall);
}

void BaseActions::dress(Button& button, std::string_view picture) const {
    button.setSkin(Kernel::image(picture));
    // Reads the row's height, which the constructor has set before a derived view can dress its
    // buttons.
    button.setHeight(_row->height());
}

void BaseActions::offer(std::initializer_list<Offer> offers) {
    // Emptying the row first keeps the order that of the list, with no leftovers. The derived
    // views hold their own references, so buttons taken off can be offered again.
    _row->removeChildren();
    for (const auto& [button, isOffered] : offers) {
        if (isOffered) _row->addChild(button);
    }
}

void BaseActions::sendBid(int bidId, double amount, std::string_view type, std::string_view action) {
    bubble(PlayerPanel::SEND_BID_MESSAGE,
           Json::object({{"id", bidId}, {"amount", amount}, {"type", type}, {"action", action}}));
}

void BaseActions::sendFold(int bidId, std::string_view action) {
    bubble(PlayerPanel::SEND_FOLD_MESSAGE, Json::object({{"id", bidId}, {"action", action}}));
}

} // namespace fennimar
