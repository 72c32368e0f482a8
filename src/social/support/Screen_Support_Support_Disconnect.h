#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

// TODO: the disconnect report form.
class Screen_Support_Support_Disconnect : public BaseScreen {};

} // namespace fennimar
