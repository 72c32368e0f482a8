#pragma once

#include <string>

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

// TODO: the profile popup.
class Popup_Profile : public YoltBasePopup {
public:
    void setup(const std::string& /*userId*/, const std::string& /*userName*/) {}
};

} // namespace fennimar
