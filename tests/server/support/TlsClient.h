#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/core/Json.h"
#include "platform/core/ServerAddress.h"

namespace fennimar::server {

/// One connection to a running server, over TLS with the server's own certificate, from a loopback address of its
/// choosing that stands for a machine of its own. Every step fails within seconds and says what it waited for.
class TlsClient {
public:
    static constexpr std::chrono::seconds LIMIT{5};

    TlsClient(const ServerAddress& address, const std::filesystem::path& authority, const std::string& from = "");

    struct Answer {
        int status;
        std::string body;
    };
    /// Posts a form, or a body of another type, to a page of the site.
    Answer post(std::string_view target, std::string_view body,
                std::string_view type = "application/x-www-form-urlencoded");

    void openGame();
    void send(const Json& message);
    /// Sends without waiting, until the server stops reading; returns how many were sent.
    int flood(const Json& message, int count);
    /// The next message, or nothing once the connection has ended, with the reason in `ending`.
    std::optional<Json> receive();
    /// The next message if it comes within that time (none: only what has come already); when it does not, a later
    /// call takes it up, so that one test can keep several connections going in turn.
    std::optional<Json> receiveWithin(std::chrono::milliseconds wait);
    /// The operation's name, or for a reply its own.
    std::string nextName();
    /// The next reply of that name, skipping the rest; nothing when the connection ends first.
    std::optional<Json> replyNamed(std::string_view name);

    boost::beast::error_code ending;

private:
    /// Runs one step; a step that has not ended within the limit throws.
    template <class Start>
    boost::beast::error_code await(std::string_view awaited, Start start);
    /// Runs what is ready, then what comes until the step has ended or the time is up; whether it has ended.
    bool runUntil(const std::optional<boost::beast::error_code>& ended, std::chrono::steady_clock::time_point until);
    /// Reads the next message, unless a read is under way already.
    void startReading();
    /// The message that the read has brought, or nothing when it ended the connection.
    std::optional<Json> takeMessage();

    boost::asio::io_context _io;
    boost::asio::ssl::context _tls{boost::asio::ssl::context::tls_client};
    boost::beast::ssl_stream<boost::beast::tcp_stream> _stream{_io, _tls};
    boost::beast::flat_buffer _buffer;
    /// The read that may outlast a call, and how it ended once it has.
    boost::beast::flat_buffer _incoming;
    bool _reading = false;
    std::optional<boost::beast::error_code> _read;
    std::optional<boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>> _game;
};

} // namespace fennimar::server
