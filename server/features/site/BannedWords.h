#pragma once

#include <string>
#include <string_view>

namespace fennimar::server {

/// Like the client's filter, it also finds a word inside a longer one.
bool holdsBannedWord(std::string_view text);

/// The list as the client downloads it: one word a line, combined with the repeating key by exclusive or.
std::string scrambledWordList(std::string_view key);

} // namespace fennimar::server
