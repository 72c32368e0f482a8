#pragma once

#include <string_view>

/// Checks of what the player has typed into a form.
namespace fennimar::FormValidation {

bool checkEmail(std::string_view text);
/// Blanks count as provided.
bool checkProvided(std::string_view text);

} // namespace fennimar::FormValidation
