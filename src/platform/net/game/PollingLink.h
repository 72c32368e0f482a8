#pragma once

#include <deque>

#include "platform/net/game/GameLink.h"

namespace fennimar {

class Json;
struct WebError;

/// The game link over plain web requests, one at a time. Each side numbers its messages and repeats them until the
/// other has counted them, so a request that fails loses, repeats and reorders nothing.
class PollingLink : public GameLink {
public:
    PollingLink(const ServerAddress& address, double interval);

    void send(std::string message) override { _unconfirmed.push_back(std::move(message)); }

protected:
    void onDispose() override;

private:
    Json nextRequest() const;
    void poll();
    void onAnswer(const std::string& body);
    void onError(const WebError& error);
    void end();

    std::string _url;
    double _interval;
    /// Empty before the server has opened one, and after it has closed it.
    std::string _channel;
    std::deque<std::string> _unconfirmed;
    int _confirmed = 0;
    int _received = 0;
    Weak<Object> _silence;
};

} // namespace fennimar
