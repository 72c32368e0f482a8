/*
 * Splits an address into host and port, and joins them again with brackets around a host that has
 * colons.
 */
#include "platform/core/ServerAddress.h"

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace fennimar {

ServerAddress ServerAddress::parse(std::string_view text, int port) {
    const std::size_t colon = text.rfind(':');
    // The port follows a lone colon or "]:"; "::1" has neither, so it stays whole as a host and
    // keeps the given port.
    const bool hasPort = colon != std::string_view::npos && (colon == text.find(':') || text[colon - 1] == ']');
    if (hasPort) {
        port = toInteger(parseNumber(text.substr(colon + 1)).value_or(-1));
        text = text.substr(0, colon);
    }
    if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
    return {std::string(text), port};
}

std::string ServerAddress::authority() const {
    return contains(host, ":") ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

} // namespace fennimar
