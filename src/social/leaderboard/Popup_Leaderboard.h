#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

// TODO: a stand-in.
class Popup_Leaderboard : public BaseSlideoutPopup {};

} // namespace fennimar
