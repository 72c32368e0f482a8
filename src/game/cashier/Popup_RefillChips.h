#pragma once

#include "game/cashier/Popup_TableCashier.h"

namespace fennimar {

/// The cashier for a player who is seated already, and tops up the stack.
class Popup_RefillChips : public Popup_TableCashier {
public:
    Popup_RefillChips(double tableCash, double bank, double buyinMin, double buyinMax);

    /// The player's stack. Only amounts above it are offered, and always the maximum.
    void setTableCash(double tableCash);

protected:
    void sendBuyIn(double amount, Json choices) override;
    std::string_view refreshCommand() const override { return "sCRfU"; }
    bool isWorthBuying(double amount) const override { return _tableCash < amount; }
    void onCloseTriggered() override;

private:
    double _tableCash;
};

} // namespace fennimar
