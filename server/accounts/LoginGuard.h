#pragma once

#include <map>
#include <string>
#include <utility>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Scheduler;

/// Holds back whoever keeps giving wrong tokens, and nobody else: an account as it is tried from one address, an
/// address as it guesses at accounts that it has never signed in to, and, far beyond what one owner could mistype, an
/// account that many addresses guess at. An address from which the account has signed in before is held only for
/// its own wrong tries of that account, so that neither a guesser elsewhere nor one behind the same router keeps the
/// owner out.
///
/// After a hold's free tries each further failure doubles the time before the next try is heard, up to its limit; a
/// try made before then is refused unheard, so that guessing gains nothing from it. Nothing ever waits in the loop.
class LoginGuard {
public:
    struct Hold {
        int freeTries;
        double firstWait;
        double longestWait;
    };

    static constexpr Hold ACCOUNT_FROM_ADDRESS{5, 1, 15 * 60};
    static constexpr Hold ADDRESS{10, 1, 15 * 60};
    /// Tries from all addresses that have never signed in to the account.
    static constexpr Hold ACCOUNT{100, 1, 60 * 60};

    explicit LoginGuard(const Scheduler& scheduler) : _scheduler(scheduler) {}

    /// Seconds until a try of the account from the address is heard; 0 when it is heard now. Account 0 stands for
    /// one that does not exist, and the empty address for a try that comes over no network.
    double wait(AccountId account, const std::string& address) const;
    void failed(AccountId account, const std::string& address);
    /// Forgets the account's wrong tries from that address, and remembers that its owner uses it. What the address
    /// tried elsewhere and what the account suffered elsewhere stay, or a guesser could clear them with an account of
    /// their own.
    void succeeded(AccountId account, const std::string& address);
    /// Whether the account has signed in from the address (or was made there).
    bool knows(AccountId account, const std::string& address) const { return _signedIn.contains({address, account}); }

private:
    struct Failures {
        int count = 0;
        /// When the next try will be heard.
        double until = 0;
    };
    using Pair = std::pair<std::string, AccountId>;
    /// Cleaned of the old each time they have doubled, so that they cannot grow without end and cleaning costs little.
    template <class Key, class Value>
    struct Records : std::map<Key, Value, std::less<>> {
        std::size_t cleanAt = 0;
    };

    double waitFor(const Failures* failures) const;
    void count(Failures& failures, const Hold& hold) const;
    /// Drops what has been quiet for that long.
    template <class Key, class Value>
    void forgetOld(Records<Key, Value>& records, double memory) const;

    const Scheduler& _scheduler;
    Records<Pair, Failures> _pairs;
    Records<std::string, Failures> _addresses;
    Records<AccountId, Failures> _accounts;
    /// When each account last signed in from each address.
    Records<Pair, double> _signedIn;
};

} // namespace fennimar::server
