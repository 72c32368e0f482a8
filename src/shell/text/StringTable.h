#pragma once

#include <span>
#include <string_view>

/// The rows of the English string table. Views read them through `StringData`.
namespace fennimar {

struct StringEntry {
    std::string_view id;
    std::string_view text;
};

std::span<const StringEntry> screenTexts();
std::span<const StringEntry> helpTexts();

} // namespace fennimar
