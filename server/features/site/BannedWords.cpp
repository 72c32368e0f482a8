/*
 * Keeps one list of banned words, split on first use, for both the check of a text and the
 * download, so that the two agree.
 */
#include "server/features/site/BannedWords.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace fennimar::server {
namespace {

/// Only words that innocent ones seldom contain.
const std::vector<std::string>& bannedWords() {
    static const auto WORDS = split("asshole bastard bitch bollocks cunt dickhead fuck shit slut wanker whore", ' ');
    return WORDS;
}

} // namespace

bool holdsBannedWord(std::string_view text) {
    // The list is in lower case, so the text must be too.
    const std::string lowered = toLower(text);
    return std::ranges::any_of(bannedWords(), [&](const std::string& word) { return contains(lowered, word); });
}

std::string scrambledWordList(std::string_view key) {
    std::string list = join(bannedWords(), "\r\n");
    // The key must not be empty, as its size is the divisor.
    for (std::size_t index = 0; index < list.size(); ++index) list[index] ^= key[index % key.size()];
    return list;
}

} // namespace fennimar::server
