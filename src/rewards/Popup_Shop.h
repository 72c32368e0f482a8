#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

// TODO: the shop.
class Popup_Shop : public YoltBasePopup {
public:
    explicit Popup_Shop(Callback<> /*onPurchase*/ = nullptr) { setTitle("Shop"); }
};

} // namespace fennimar
