#pragma once

#include <string>
#include <string_view>

#include "platform/core/Callback.h"

/// The popups that tell the player that they are not, or no longer, logged in.
namespace fennimar::LoginNotices {

/// The game server's error text for a zone login that it held back unheard, after too many others.
inline constexpr std::string_view HELD_BACK = "try later";

/// For the game server's refusal of a zone login, by its error text.
void showRefused(std::string_view error);
/// Nothing closes it.
void showBanned();
/// Offers to reconnect.
void showKicked(const std::string& title, const std::string& message);
/// Offers "Retry", and "Cancel", which signs out and goes back to the login gate. A login that the server held back
/// says how long to wait instead, and Cancel keeps the stored guest.
void showFailed(Callback<> onRetry);

} // namespace fennimar::LoginNotices
