#pragma once

#include <string>
#include <string_view>

namespace fennimar {

/// A host and a port.
struct ServerAddress {
    /// A port in the text, as in "example.org:8443" or "[::1]:8443", takes the place of the given one.
    static ServerAddress parse(std::string_view text, int port);

    /// "host:port", as in a web address.
    std::string authority() const;

    std::string host;
    int port = 0;
};

} // namespace fennimar
