#pragma once

#include "shell/popups/BasePopup.h"

namespace fennimar {

// TODO: the settings panel.
class Popup_Settings : public BasePopup {};

} // namespace fennimar
