/*
 * Sends web requests and brings their answers back to the callers. A request gets a fresh id, its
 * call waits in a map under that id, and the transport is handed a responder that posts to the
 * delivery queue. Answer, cancellation and shutdown all take the call out of the map, so whichever
 * comes first settles it.
 */
#include "platform/net/Web.h"

#include <fmt/core.h>

#include "platform/runtime/DeliveryQueue.h"

namespace fennimar {

void WebCall::finish(const WebResponse& response) {
    // The callbacks are copied out first because the call is already disposed when one of them
    // runs.
    const OnAnswer onAnswer = _onAnswer;
    const OnError onError = _onError;
    dispose();

    if (response.status >= 200 && response.status < 300) return onAnswer(response.body);
    if (response.status == 0) return onError({0, response.body});
    onError({response.status, fmt::format("The web server answered with status {}", response.status)});
}

Ref<WebCall> Web::get(std::string url, WebCall::OnAnswer onAnswer, WebCall::OnError onError) {
    return send({std::move(url)}, make<WebCall>(std::move(onAnswer), std::move(onError)));
}

Ref<WebCall> Web::postForm(std::string url, const Form& form, WebCall::OnAnswer onAnswer, WebCall::OnError onError) {
    return post(std::move(url), "application/x-www-form-urlencoded", form.encode(), std::move(onAnswer),
                std::move(onError));
}

Ref<WebCall> Web::post(std::string url, std::string contentType, std::string body, WebCall::OnAnswer onAnswer,
                       WebCall::OnError onError) {
    return send({std::move(url), WebRequest::Method::POST, std::move(contentType), std::move(body)},
                make<WebCall>(std::move(onAnswer), std::move(onError)));
}

Ref<WebCall> Web::send(WebRequest request, Ref<WebCall> call) {
    const WebTransport::Id id = ++_lastId;
    _calls.emplace(id, call);
    // An answered call has left the map by now, so the transport is told to abandon only a request
    // that was still waiting.
    call->atDispose(guarded([this, id] {
        if (_calls.erase(id) > 0 && _transport) _transport->abandon(id);
    }));

    // Refusals take the same posted path, so their callback does not run inside this method.
    auto respond = responderFor(id);
    if (!isWebAddress(request.url)) {
        respond(WebResponse::failure("Only http and https addresses can be requested"));
    } else if (!_transport) {
        respond(WebResponse::failure("There is no network"));
    } else {
        _transport->send(id, std::move(request), std::move(respond));
    }
    return call;
}

WebTransport::Respond Web::responderFor(WebTransport::Id id) {
    return [inbox = deliveries().inbox(), self = Weak<Web>(this), id](WebResponse response) {
        inbox->post([self, id, response = std::move(response)] {
            if (self) self->onResponse(id, response);
        });
    };
}

void Web::onResponse(WebTransport::Id id, const WebResponse& response) {
    if (const auto waiting = _calls.extract(id)) waiting.mapped()->finish(response);
}

void Web::onDispose() {
    // The map is emptied before the loop, so the disposal hooks find nothing to erase or abandon.
    for (const auto& [id, call] : std::exchange(_calls, {})) call->dispose();
    _transport.reset();
}

} // namespace fennimar
