#pragma once

#include <string>
#include <string_view>

/// Masks banned words in what players write. The list of them comes from the web server.
namespace fennimar::ProfanityUtil {

/// Starts the one download of the scrambled list. If it fails, the filter stays off.
void init(const std::string& badwordListUrl, const std::string& key);

/// The text with each listed word as asterisks and its white space tidied; unchanged until the list has arrived.
std::string makeStringSafe(std::string_view inputString);

} // namespace fennimar::ProfanityUtil
