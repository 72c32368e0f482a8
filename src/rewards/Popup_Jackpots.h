#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

// TODO: a stand-in.
class Popup_Jackpots : public BaseSlideoutPopup {};

} // namespace fennimar
