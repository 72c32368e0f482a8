/*
 * Reuses the table cashier to top up a stack: no seat is passed to the base, so none is taken or
 * given back, and the amount goes out as "refill".
 */
#include "game/cashier/Popup_RefillChips.h"

#include "game/play/SharedViews.h"
#include "session/ServerConnection.h"
#include "shell/text/StringData.h"

namespace fennimar {

Popup_RefillChips::Popup_RefillChips(double tableCash, double bank, double buyinMin, double buyinMax)
    : Popup_TableCashier(std::nullopt, bank, buyinMin, buyinMax), _tableCash(tableCash) {
    setTitle(StringData::getString("REFILL_CHIPS_TITLE"));
}

void Popup_RefillChips::setTableCash(double tableCash) {
    // With a stack of 500, amounts of 500 or less become disabled once updateButtons() runs.
    _tableCash = tableCash;
    updateButtons();
}

void Popup_RefillChips::sendBuyIn(double amount, Json choices) {
    choices.set("refill", amount);
    sendToRoom("sCRf", choices);
    close();
    SharedViews::ownBox().setHasRefilled(true);
}

void Popup_RefillChips::onCloseTriggered() {
    Popup_TableCashier::onCloseTriggered();
    SharedViews::ownBox().setHasRefilled(false);
}

} // namespace fennimar
