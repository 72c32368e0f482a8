#pragma once

#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"

namespace fennimar {

/// Asking the web server for a JSON object, and reading its flags, which may be numbers, texts or booleans.
namespace WebAnswer {

/// Posts the form to that page, with the player's web session. `onAnswer` is called once: with the object, or with null
/// when there was none.
void request(std::string_view page, const Form& form, Callback<const Json&> onAnswer);

/// 1, "1" or true.
bool isOne(const Json& member);
/// Anything but null, false, 0 and the empty text; so also the text "0".
bool isTrue(const Json& member);

} // namespace WebAnswer

} // namespace fennimar
