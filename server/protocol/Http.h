#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace fennimar::server {

/// A web request as it comes off the wire.
struct HttpRequest {
    bool isPost = false;
    /// The path and query: "/avatar.php?userid=7".
    std::string target;
    std::string body;
    /// The client's network address, by which its attempts are counted.
    std::string address;
};

struct HttpResponse {
    enum Status {
        OK = 200,
        BAD_REQUEST = 400,
        FORBIDDEN = 403,
        NOT_FOUND = 404,
        GONE = 410,
        TOO_MANY = 429,
        SERVER_ERROR = 500,
        BUSY = 503,
        NO_SPACE = 507
    };

    static HttpResponse text(std::string body) { return {.body = std::move(body)}; }
    static HttpResponse json(Json::Members members) {
        return {.contentType = "application/json", .body = Json::object(std::move(members)).dump()};
    }
    static HttpResponse failure(Status status, std::string why = "") {
        return {.status = status, .body = std::move(why)};
    }
    static HttpResponse notSignedIn() { return json({{"success", 0}, {"code", 1}, {"message", "Not signed in"}}); }

    Status status = OK;
    std::string_view contentType = "text/plain; charset=utf-8";
    std::string body;
};

} // namespace fennimar::server
