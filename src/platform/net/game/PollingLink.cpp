/*
 * Carries game messages over repeated web posts. An answer or a retryable error schedules the next
 * poll, which reports how many messages have arrived and repeats those not yet confirmed. The
 * first answer with a channel opens the link, and end closes it.
 */
#include "platform/net/game/PollingLink.h"

#include "platform/core/Json.h"
#include "platform/net/Web.h"
#include "platform/runtime/Timers.h"

namespace fennimar {
namespace {

constexpr const char* CONTENT_TYPE = "application/json";
constexpr int CHANNEL_GONE = 410;
constexpr double RETRY_DELAY = 0.5;

} // namespace

PollingLink::PollingLink(const ServerAddress& address, double interval)
    : _url("https://" + address.authority() + "/game/poll"), _interval(interval) {
    poll();
}

void PollingLink::onDispose() {
    if (!_channel.empty() && Web::instanceExists()) {
        web().post(_url, CONTENT_TYPE, nextRequest().set("close", true).dump(), nullptr);
    }
    GameLink::onDispose();
}

Json PollingLink::nextRequest() const {
    return Json::object({
        {"channel", _channel},
        {"received", _received},
        {"first", _confirmed},
        {"messages", Json::array({_unconfirmed.begin(), _unconfirmed.end()})},
    });
}

void PollingLink::poll() {
    // Retries leave a running timer alone and a valid answer disposes it, so 20 seconds without
    // one end the link.
    if (!_silence) _silence = timers().after(SILENCE_LIMIT_SECONDS, guarded(&PollingLink::end));
    web().post(_url, CONTENT_TYPE, nextRequest().dump(), guarded(&PollingLink::onAnswer),
               guarded(&PollingLink::onError));
}

void PollingLink::onAnswer(const std::string& body) {
    const Json answer = Json::read(body);
    if (answer["channel"].text().empty()) return onError({});
    if (_silence) _silence->dispose();

    // With 3 confirmed and 5 received, two messages are popped; a lower or equal count pops none.
    for (; _confirmed < answer["received"].integer() && !_unconfirmed.empty(); ++_confirmed) _unconfirmed.pop_front();
    if (std::exchange(_channel, answer["channel"].text()).empty()) dispatch(OPENED);
    for (const Json& message : answer["messages"].items()) {
        ++_received;
        dispatch(MESSAGE, message.text());
    }
    if (answer["closed"].flag()) return end();
    timers().after(_interval, guarded(&PollingLink::poll));
}

void PollingLink::onError(const WebError& error) {
    // Before a channel exists the first error ends the link; later ones are retried, except 410.
    if (_channel.empty() || error.status == CHANNEL_GONE) return end();
    timers().after(RETRY_DELAY, guarded(&PollingLink::poll));
}

void PollingLink::end() {
    // Cleared first so that onDispose sends no close request.
    _channel.clear();
    dispatch(CLOSED);
    dispose();
}

} // namespace fennimar
