#pragma once

#include "shell/backgrounds/GameBackground.h"
#include "table/side/scenery/BaseSelectListAccessory.h"

namespace fennimar {

/// The picture of a dealer, who takes over the table at a tap.
class DealerSelectListAccessory : public BaseSelectListAccessory {
public:
    using Item = SelectData<int>;

    void update(const Item& item) {
        show(item.skin, item.size);
        _dealerIndex = item.choice;
    }

private:
    void applyTo(GameBackground& background) const override { background.changeDealer(_dealerIndex); }

    int _dealerIndex = 0;
};

} // namespace fennimar
