#pragma once

#include <string>
#include <string_view>

#include "platform/core/Callback.h"

/// The popups that tell the player that they are not, or no longer, logged in.
namespace fennimar::LoginNotices {

/// For the game server's refusal of a zone login, by its error text.
void showRefused(std::string_view error);
/// Nothing closes it.
void showBanned();
/// Offers to reconnect.
void showKicked(const std::string& title, const std::string& message);
/// Offers "Retry", and "Cancel", which signs out and goes back to the login gate.
void showFailed(Callback<> onRetry);

} // namespace fennimar::LoginNotices
