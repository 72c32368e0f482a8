#pragma once

#include "shell/backgrounds/GameBackground.h"
#include "table/side/scenery/BaseSelectListAccessory.h"

namespace fennimar {

/// A sample of a felt, which covers the table at a tap.
class TableSelectListAccessory : public BaseSelectListAccessory {
public:
    using Item = SelectData<std::string_view>;

    void update(const Item& item) {
        show(item.skin, item.size);
        _tableId = item.choice;
    }

private:
    void applyTo(GameBackground& background) const override { background.changeTable(_tableId); }

    std::string_view _tableId;
};

} // namespace fennimar
