#pragma once

#include "table/TableMode.h"
#include "table/seats/UserBox.h"

namespace fennimar {

/// The local player's own, larger seat box in the bottom bar, with the big hole cards and the refill button.
class PlayerUserBox : public UserBox {
public:
    explicit PlayerUserBox(double avatarSize);

    void setSeatIndex(int seatIndex) { _seatIndex = seatIndex; }
    void setTableMode(TableMode mode) { _tableMode = mode; }
    /// Whether the player has topped up during this hand.
    void setHasRefilled(bool hasRefilled);

    void updateUser(User* user) override;
    void updateRefillChipsState();
    /// Opens the refill popup with `cash` as the chips that the player may bring.
    void handleRefillChips(double cash);

private:
    void replaceCards();
    void addRefillButton();
    void readRoom();
    void onCashSet();
    void onProfileChanged();

    Ref<Button> _refillChipsButton;
    TableMode _tableMode = TableMode::ORDINARY;
    double _roomBuyinMin = 0;
    double _roomBuyinMax = 0;
    bool _hasRefilled = false;
};

} // namespace fennimar
