#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "style/StyleNames.h"

namespace fennimar {

/// One button of a button row or a banner.
///
///     setButtons({{.label = accept, .triggeredHandler = guarded(&Offer::accept)}, {.label = cancel}});
struct ButtonData {
    std::string label;
    /// Without one, a tap closes the popup or banner. With one, closing is up to the handler.
    Callback<> triggeredHandler;
    std::vector<std::string_view> styleNames = {StyleNames::BUTTON_PANEL_BUTTON};
    /// The buttons without one share what the others leave of the row.
    std::optional<double> width;
    /// For `getButtonByName`.
    std::string name;
};

} // namespace fennimar
