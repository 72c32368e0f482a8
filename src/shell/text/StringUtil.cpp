/*
 * Converts small pieces of text: markup characters to entities and back, dotted versions to
 * comparable numbers, and an address's query to pairs. Both markup directions share the `ENTITIES`
 * table.
 */
#include "shell/text/StringUtil.h"

#include "platform/core/Fields.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace fennimar::StringUtil {

namespace {

struct Entity {
    char character;
    std::string_view spelling;
};

// The ampersand must stay first, because `stripHTML` replaces in this order. If "<" went before
// it, "&lt;" would become "&amp;lt;".
constexpr Entity ENTITIES[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'\\', "&#92;"},
};

const Entity* leadingEntity(std::string_view text) {
    if (!text.starts_with('&')) return nullptr;
    for (const Entity& entity : ENTITIES) {
        if (toLower(text.substr(0, entity.spelling.size())) == entity.spelling) return &entity;
    }
    return nullptr;
}

} // namespace

std::string stripHTML(std::string_view value) {
    std::string escaped(value);
    for (const Entity& entity : ENTITIES) escaped = replaceAll(escaped, {&entity.character, 1}, entity.spelling);
    return escaped;
}

// One pass, so that "&amp;lt;" gives "&lt;" and is not decoded a second time.
std::string parseHTML(std::string_view value) {
    std::string plain;
    while (!value.empty()) {
        const Entity* entity = leadingEntity(value);
        plain += entity ? entity->character : value.front();
        value.remove_prefix(entity ? entity->spelling.size() : 1);
    }
    return plain;
}

// Each part is a base-1000 digit, so "1.10" gives 1010 and ranks above "1.9" with 1009. Codes
// compare well only between versions with equally many parts: "1.2" gives 1002, but "1.2.0" gives
// 1002000.
int versionStringToVersionCode(std::string_view version) {
    double code = 0;
    for (const std::string& part : split(version, '.')) {
        const auto number = parseNumber(part);
        if (!number) return 0;
        code = code * 1000 + *number;
    }
    return toInteger(code);
}

Form parseQueryString(std::string_view url) {
    Form pairs;
    for (const std::string& piece : Fields(url, '?').list(1, '&')) {
        const Fields pair(piece, '=');
        // A piece without "=" or with an empty key is skipped.
        if (pair.has(1) && !pair.text(0).empty()) pairs.set(pair.text(0), pair.text(1));
    }
    return pairs;
}

} // namespace fennimar::StringUtil
