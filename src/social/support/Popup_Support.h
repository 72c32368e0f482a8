#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

// TODO: a stand-in.
class Popup_Support : public BaseSlideoutPopup {};

} // namespace fennimar
