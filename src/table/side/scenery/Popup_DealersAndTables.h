#pragma once

#include <string_view>

#include "table/side/BaseGameRoomPopup.h"

namespace fennimar {

/// The side panel in which the player picks the dealer and the felt. It stays open, so that several can be tried.
class Popup_DealersAndTables : public BaseGameRoomPopup {
public:
    explicit Popup_DealersAndTables(Callback<> onClose);

protected:
    void init() override;

private:
    /// A title and a grid of `Cell`s, beginning at `top` of the content area's height.
    template <class Cell, class Offers>
    void addSection(std::string_view titleId, const Offers& offers, double top);
};

} // namespace fennimar
