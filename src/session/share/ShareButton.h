#pragma once

#include <string>

namespace fennimar {

class Button;

/// What a Share button does with a text. It is disabled while the dialog is open, and for good, reading "Shared", once
/// the text has been shared.
void shareText(Button& button, const std::string& text);

} // namespace fennimar
