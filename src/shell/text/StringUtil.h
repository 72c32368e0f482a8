#pragma once

#include <string>
#include <string_view>

#include "platform/core/Form.h"

/// Markup escaping, version numbers and address queries.
namespace fennimar::StringUtil {

/// Writes & < > " ' and the backslash as entities.
std::string stripHTML(std::string_view value);
/// Undoes `stripHTML`, whatever the case of the entities.
std::string parseHTML(std::string_view value);

/// 1002003 for "1.2.3"; 0 when a part is no number.
int versionStringToVersionCode(std::string_view version);

/// The key=value pairs after the address's "?", undecoded.
Form parseQueryString(std::string_view url);

} // namespace fennimar::StringUtil
