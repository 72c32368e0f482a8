/*
 * Looks up a text by id and puts the given values into its numbered placeholders. The index over
 * both string tables is built once, on the first lookup, and holds views only, so the tables'
 * characters must outlive it.
 */
#include "shell/text/StringData.h"

#include <unordered_map>

#include "platform/core/Missing.h"
#include "platform/core/Text.h"
#include "shell/text/StringTable.h"

namespace fennimar {

namespace {

using Index = std::unordered_map<std::string_view, std::string_view>;

Index indexTexts() {
    Index index;
    for (const auto entries : {screenTexts(), helpTexts()}) {
        // `emplace` keeps the first entry, so a screen text wins over a help text with the same
        // id.
        for (const StringEntry& entry : entries) index.emplace(entry.id, entry.text);
    }
    return index;
}

} // namespace

std::string StringData::fill(std::string_view id, std::initializer_list<std::string> values) {
    static const Index STRING_ARR = indexTexts();

    const auto entry = STRING_ARR.find(id);
    if (entry == STRING_ARR.end()) {
        reportMissing("string", id);
        return {};
    }
    std::string text(entry->second);
    int placeholder = 0;
    for (const std::string& value : values) text = replaceFirst(text, "%" + std::to_string(++placeholder), value);
    return text;
}

} // namespace fennimar
