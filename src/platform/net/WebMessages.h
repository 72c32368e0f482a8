#pragma once

#include <string>
#include <string_view>

namespace fennimar {

struct WebRequest {
    enum class Method { GET, POST };

    std::string url;
    Method method = Method::GET;
    std::string contentType;
    std::string body;
};

struct WebResponse {
    /// The HTTP status, or 0 when no answer came; `body` then says why.
    int status = 200;
    std::string body;

    static WebResponse failure(std::string reason) { return {0, std::move(reason)}; }
};

/// Why a request failed. The text never holds the address, which may carry a secret.
struct WebError {
    /// The HTTP status, or 0 when no answer came.
    int status = 0;
    std::string text;
};

/// Whether the address begins with "http://" or "https://", in either case.
bool isWebAddress(std::string_view address);

} // namespace fennimar
