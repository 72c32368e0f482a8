#pragma once

#include <map>
#include <string>

namespace fennimar::server {

class Scheduler;

/// How much each address (or other key) may take of something in a while: up to `most` at once, refilled at an even
/// pace over `period`. It holds back whoever takes more than their share and lets everyone else be. The empty key,
/// a client that comes over no network, is never held back.
class Allowance {
public:
    Allowance(const Scheduler& scheduler, double most, double period)
        : _scheduler(scheduler), _most(most), _perSecond(most / period) {}

    /// Takes that much, if the key has it now.
    bool take(const std::string& key, double amount = 1);
    /// Seconds until the key will have that much.
    double wait(const std::string& key, double amount = 1) const;

private:
    struct Left {
        double amount;
        /// When it was that much.
        double time;
    };

    double leftFor(const std::string& key) const;
    /// Those that have filled up again are as good as forgotten.
    void forgetFull();

    const Scheduler& _scheduler;
    const double _most;
    const double _perSecond;
    std::map<std::string, Left, std::less<>> _left;
};

} // namespace fennimar::server
