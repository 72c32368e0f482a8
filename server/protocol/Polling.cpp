/*
 * Carries game connections over plain posts. A poll without a channel name opens a channel and is
 * answered with the name, which the client then repeats. Each poll sets the channel's silence
 * timer anew, hands the client's new messages to the session and returns what the session has
 * queued through `send`. Numbering on both sides lets a lost post or answer be repeated without a
 * message being obeyed twice. When the client closes or falls silent, `drop` ends the session
 * before it frees the channel.
 */
#include "server/protocol/Polling.h"

#include <algorithm>
#include <deque>

#include "platform/core/Digest.h"
#include "server/core/Connection.h"
#include "server/protocol/Session.h"

namespace fennimar::server {
namespace {

// The name alone picks the channel in later polls, so it must be hard to guess; 16 bytes make 32
// hex digits.
constexpr std::size_t NAME_BYTES = 16;
/// So that one client cannot take all the channels that there are from everyone else.
constexpr std::ptrdiff_t MAX_CHANNELS_PER_ADDRESS = 32;
/// Only to bound the memory that they take.
constexpr std::size_t MAX_CHANNELS = 4096;
/// A client that leaves this many messages uncounted is not listening.
constexpr std::size_t MAX_BACKLOG = 10'000;

} // namespace

/// Each side numbers its messages from 0 and repeats them until the other has counted them.
class Polling::Channel final : public Connection {
public:
    Channel(Context& server, const Routes& routes, std::string address)
        : _address(std::move(address)), _session(server, routes, *this) {}

    void send(std::string message) override {
        // Messages queued before the close stay, so the client can still fetch them along with
        // "closed".
        if (!_closed) _unconfirmed.push_back(std::move(message));
        if (_unconfirmed.size() >= MAX_BACKLOG) close();
    }
    void close() override { _closed = true; }
    void end() { _session.end(); }
    std::string address() const override { return _address; }

    HttpResponse exchange(const std::string& name, const Json& request) {
        // With 3 confirmed and messages 3, 4 and 5 queued, "received" 5 removes 3 and 4. A lower
        // count removes nothing, and one that is too high stops at the empty queue.
        for (; _confirmed < request["received"].integer() && !_unconfirmed.empty(); ++_confirmed) {
            _unconfirmed.pop_front();
        }
        double number = request["first"].number();
        for (const Json& message : request["messages"].items()) {
            // With 6 received, a post of messages 4 to 7 skips 4 and 5 as repeats and obeys 6 and
            // 7. After a gap nothing is obeyed, and the unchanged count tells the client where to
            // resume. The number must advance for skipped messages too, so it comes first in the
            // test.
            if (number++ != _received || _closed) continue;
            ++_received;
            _session.receive(message.text());
        }
        return HttpResponse::json({
            {"channel", name},
            {"received", _received},
            {"messages", Json::array({_unconfirmed.begin(), _unconfirmed.end()})},
            {"closed", _closed},
        });
    }

    Timer silence;

private:
    std::deque<std::string> _unconfirmed;
    int _confirmed = 0;
    int _received = 0;
    bool _closed = false;
    std::string _address;
    /// Last, because it may still send as it ends.
    Session _session;
};

Polling::Polling(Context& server, Routes& routes) : _server(server), _routes(routes) {
    routes.addConnectionPosts(
        {{"game/poll", [this](const Visit& visit) { return poll(Json::read(visit.body), visit.address); }}});
}

// Defined here because destroying the map needs the complete `Channel`, which the header only
// declares.
Polling::~Polling() = default;

void Polling::drop(const std::string& name) {
    const auto found = _channels.find(name);
    if (found == _channels.end()) return;
    // Logging out may still send to the channel, so it must exist until `end` returns.
    found->second->end();
    _channels.erase(found);
}

HttpResponse Polling::poll(const Json& request, const std::string& address) {
    if (!request.isObject()) return HttpResponse::failure(HttpResponse::BAD_REQUEST);
    std::string name = request["channel"].text();
    if (name.empty()) {
        const auto isFrom = [&address](const auto& channel) { return channel.second->address() == address; };
        if (_channels.size() >= MAX_CHANNELS || std::ranges::count_if(_channels, isFrom) >= MAX_CHANNELS_PER_ADDRESS) {
            return HttpResponse::failure(HttpResponse::BUSY);
        }
        name = toHex(secureRandomBytes(NAME_BYTES));
        _channels[name] = std::make_unique<Channel>(_server, _routes, address);
    }
    const auto found = _channels.find(name);
    if (found == _channels.end()) return HttpResponse::failure(HttpResponse::GONE);

    Channel& channel = *found->second;
    channel.silence = _server.scheduler.after(Session::SILENCE_LIMIT_SECONDS, [this, name] { drop(name); });
    HttpResponse response = channel.exchange(name, request);
    // The answer is already built from the channel's queue, so dropping the channel now does not
    // lose it.
    if (request["close"].flag()) drop(name);
    return response;
}

} // namespace fennimar::server
