#pragma once

#include <optional>
#include <vector>

#include "shell/popups/ButtonData.h"

namespace fennimar {

class ButtonPanel;

/// The buttons under good news, for that row: "OK", which closes the popup, and "Share" if there is a text to share.
std::vector<ButtonData> okayAndShare(ButtonPanel& row, const std::optional<std::string>& shareString);

} // namespace fennimar
