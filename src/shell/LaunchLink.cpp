/*
 * Turns a launch link into a form of arguments. The text after the opening is cut at each
 * ampersand and then at the equals sign. Plain pairs are stored without unescaping, while two
 * special keys lead to a whole address whose own query is unpacked into the same form.
 */
#include "shell/LaunchLink.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Trace.h"
#include "shell/text/StringUtil.h"
#include "shell/text/Utf16.h"

namespace fennimar {

namespace {

/// Takes `prefix` and that many hexadecimal digits off the text, if it begins with them.
std::optional<char16_t> takeEscape(std::u16string_view& text, std::u16string_view prefix, std::size_t digits) {
    if (!text.starts_with(prefix) || text.size() < prefix.size() + digits) return std::nullopt;
    const std::string hex = fromUtf16(text.substr(prefix.size(), digits));
    std::uint16_t code = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so "%4G" is refused and
    // the caller's text stays untouched.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), code, 16).ptr != hex.data() + digits) return std::nullopt;
    text.remove_prefix(prefix.size() + digits);
    return code;
}

void store(Form& arguments, const std::string& key, const std::string& value, std::string_view origin = "") {
    trace("Kernel: - setting _invokeArgs[{}] = '{}'{}", key, value, origin);
    arguments.set(key, value);
}

void storeQuery(Form& arguments, std::string_view address) {
    const Form query = StringUtil::parseQueryString(address);
    for (const auto& [key, value] : query.fields()) store(arguments, key, value, " [APPLINK]");
}

} // namespace

std::string unescape(std::string_view escaped) {
    const std::u16string codes = toUtf16(escaped);
    std::u16string plain;
    for (std::u16string_view rest = codes; !rest.empty();) {
        if (const auto wide = takeEscape(rest, u"%u", 4)) {
            plain += *wide;
        } else if (const auto narrow = takeEscape(rest, u"%", 2)) {
            plain += *narrow;
        } else {
            // A percent sign that starts no valid escape is kept as text. Taking one unit each
            // time also makes sure that the loop ends.
            plain += rest.front();
            rest.remove_prefix(1);
        }
    }
    // Converting only at the end lets two escapes such as "%uD83D%uDE00" join into one character.
    return fromUtf16(plain);
}

Form readLaunchLink(std::string_view link) {
    constexpr std::string_view OPENING = "://?";
    const std::size_t schemeEnd = link.find("://");
    if (schemeEnd == std::string_view::npos || !link.substr(schemeEnd).starts_with(OPENING)) return {};

    Form arguments;
    for (const std::string& piece : Fields(link.substr(schemeEnd + OPENING.size()), '&')) {
        const Fields pair(piece, '=');
        const std::string& key = pair.text(0);
        if (key == "al_applink_data") {
            // This value is escaped JSON, and the address to unpack is its target_url member.
            storeQuery(arguments, Json::read(unescape(pair.text(1)))["target_url"].text());
        } else if (key == "target_url") {
            storeQuery(arguments, unescape(pair.text(1)));
        } else if (!key.empty()) {
            store(arguments, key, pair.text(1));
        }
    }
    return arguments;
}

} // namespace fennimar
