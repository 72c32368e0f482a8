#pragma once

#include <string>
#include <string_view>

#include "platform/core/Form.h"

/// What several requests to the web server have in common.
namespace fennimar::WebRequests {

/// Adds the field "platform", which the desktop goes without.
void addPlatform(Form& form);

/// Adds the field "ulid", the web session with which a request that acts for the player proves who sends it.
void addSession(Form& form);

/// The double digest with the request salt that signs a request. `text` is its signed values, joined by "&".
std::string sign(std::string_view text);

/// The address of a stock guest picture, counted from 1.
std::string guestAvatarUrl(int number);

} // namespace fennimar::WebRequests
