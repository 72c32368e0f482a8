#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The progressive jackpot: it grows by the second, and at a time drawn by lot it goes to somebody who is online.
class Jackpot {
public:
    Jackpot(Context& server, Routes& routes);
    Jackpot(const Jackpot&) = delete;

private:
    /// Sets the next jackpot going, once the database has it.
    void begin();
    void waitForEnd();
    void award();
    void draw(double chips);

    Context& _server;
    double _start = 0;
    double _end = 0;
    Timer _timer;
};

} // namespace fennimar::server
