/*
 * Answers the game's web requests and socket messages by calling a server directly. A web request
 * has its response before send() returns, while a link's events wait in an inbox until they are
 * delivered. The hooks can refuse a connection, withhold a message or cut the line.
 */
#include "tests/support/InProcess.h"

#include "platform/core/Json.h"
#include "platform/runtime/DeliveryQueue.h"
#include "tests/server/support/LocalServer.h"

namespace fennimar {

void InProcessWeb::send(Id, WebRequest request, Respond respond) {
    const std::string base = _local.context().deployment.baseUrl();
    if (!request.url.starts_with(base)) return respond(WebResponse::failure("No such host"));
    // The path keeps the last character of the base, which serves as its leading slash.
    server::HttpResponse response = _local.answer(
        {request.method == WebRequest::Method::POST, request.url.substr(base.size() - 1), std::move(request.body)});
    respond({response.status, std::move(response.body)});
}

class InProcessGame::Link final : public GameLink {
public:
    Link(server::LocalServer& local, const Hooks& hooks) : _passes(hooks.passes), _cutsAfter(hooks.cutsAfter) {
        if (hooks.refuses && hooks.refuses()) {
            raise(CLOSED, {});
            return;
        }
        _line =
            local.connect([this](std::string message) { receive(std::move(message)); }, [this] { raise(CLOSED, {}); });
        // The hook gets the line before OPENED is posted, so a test already holds it when
        // listeners hear of the connection.
        if (hooks.opened) hooks.opened(_line);
        raise(OPENED, {});
    }

    void send(std::string message) override {
        if (!_isCut && (!_passes || _passes(Json::read(message)))) _line->toServer(message);
    }

protected:
    void onDispose() override {
        _line.reset();
        _passes = nullptr;
        _cutsAfter = nullptr;
        GameLink::onDispose();
    }

private:
    void receive(std::string message) {
        if (_isCut) return;
        raise(MESSAGE, std::move(message));
        // The hook is asked once for each message received before the cut, so it can count them.
        if (!_cutsAfter || !_cutsAfter()) return;
        // The server is still sending, so the line is cut once the message has been delivered.
        _isCut = true;
        _inbox->post(guarded([this] { _line->cut(); }));
    }

    // The payload's type is taken from the event alone, which lets callers pass {}. Both are kept
    // in the closure, because the dispatch comes after this call.
    template <class Payload>
    void raise(const Event<Payload>& event, std::type_identity_t<Payload> payload) {
        _inbox->post(guarded([this, event, payload = std::move(payload)] { dispatch(event, payload); }));
    }

    std::function<bool(const Json&)> _passes;
    std::function<bool()> _cutsAfter;
    std::shared_ptr<DeliveryInbox> _inbox = deliveries().inbox();
    std::shared_ptr<server::Line> _line;
    bool _isCut = false;
};

Ref<GameLink> InProcessGame::open(const ServerAddress&) {
    return make<Link>(_local, _hooks);
}

} // namespace fennimar
