#pragma once

#include <map>
#include <string>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Scheduler;

/// Holds back whoever keeps giving wrong tokens: an account that is being guessed at, and an address that guesses.
/// After a few free tries each further failure doubles the time before the next try is heard, up to a limit; a try
/// made before then is refused unheard, so that guessing gains nothing from it. Nothing ever waits in the loop.
class LoginGuard {
public:
    static constexpr int FREE_TRIES = 5;
    static constexpr double FIRST_WAIT = 1;
    static constexpr double LONGEST_WAIT = 15 * 60;

    explicit LoginGuard(const Scheduler& scheduler) : _scheduler(scheduler) {}

    /// False while the account or the address must wait. Account 0 stands for one that does not exist, and the empty
    /// address for a try that no address is held to.
    bool allows(AccountId account, const std::string& address) const;
    void failed(AccountId account, const std::string& address);
    /// The account's own failures are forgotten; the address's are not, or a guesser could clear them with an
    /// account of their own.
    void succeeded(AccountId account) { _accounts.erase(account); }

private:
    struct Failures {
        int count = 0;
        /// When the next try will be heard.
        double until = 0;
    };

    bool isWaiting(const Failures* failures) const;
    void count(Failures& failures) const;
    /// Drops those that have been quiet for long, so that the records cannot grow without end.
    template <class Records>
    void forgetOld(Records& records) const;

    const Scheduler& _scheduler;
    std::map<AccountId, Failures> _accounts;
    std::map<std::string, Failures, std::less<>> _addresses;
};

} // namespace fennimar::server
