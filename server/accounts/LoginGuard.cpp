/*
 * Works out how long a sign-in has to wait from the failures counted so far. `wait` only reports
 * the seconds; turning a try away is left to the caller, who tells `failed` or `succeeded` how a
 * try came out. Failures are counted by pair, address and account, while `_signedIn` decides which
 * of these apply.
 */
#include "server/accounts/LoginGuard.h"

#include <algorithm>
#include <cmath>

#include "server/core/Scheduler.h"

namespace fennimar::server {
namespace {

/// Failures are forgotten after this long without another.
constexpr double MEMORY = HOUR;
/// An address stays its account's own for this long after its last sign-in.
constexpr double SIGN_IN_MEMORY = 60 * DAY;
constexpr std::size_t FEWEST_BEFORE_CLEANING = 10'000;

template <class Records, class Key>
const auto* find(const Records& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

// With the overload below, `forgetOld` can treat plain times and failures alike.
double untilOf(double until) {
    return until;
}

template <class Failures>
double untilOf(const Failures& failures) {
    return failures.until;
}

} // namespace

double LoginGuard::wait(AccountId account, const std::string& address) const {
    const Pair pair{address, account};
    double wait = waitFor(find(_pairs, pair));
    // The longest of the holds that apply counts; for a known address that is the pair's alone.
    if (!knows(account, address)) {
        if (!address.empty()) wait = std::max(wait, waitFor(find(_addresses, address)));
        wait = std::max(wait, waitFor(find(_accounts, account)));
    }
    return wait;
}

void LoginGuard::failed(AccountId account, const std::string& address) {
    forgetOld(_pairs, MEMORY);
    forgetOld(_addresses, MEMORY);
    forgetOld(_accounts, MEMORY);
    const Pair pair{address, account};
    // Account 0 is counted against the address only, as there is no account to hold.
    if (account != 0) count(_pairs[pair], ACCOUNT_FROM_ADDRESS);
    if (knows(account, address)) return;
    if (!address.empty()) count(_addresses[address], ADDRESS);
    if (account != 0) count(_accounts[account], ACCOUNT);
}

void LoginGuard::succeeded(AccountId account, const std::string& address) {
    forgetOld(_signedIn, SIGN_IN_MEMORY);
    const Pair pair{address, account};
    _pairs.erase(pair);
    _signedIn[pair] = _scheduler.now();
}

double LoginGuard::waitFor(const Failures* failures) const {
    return failures ? std::max(0.0, failures->until - _scheduler.now()) : 0;
}

void LoginGuard::count(Failures& failures, const Hold& hold) const {
    const double now = _scheduler.now();
    // The hour runs from the end of the hold. Tested here too, because `forgetOld` may leave old
    // records for long.
    if (now > failures.until + MEMORY) failures.count = 0;
    const int beyondFree = ++failures.count - hold.freeTries;
    // With 5 free tries the sixth failure costs 1 second, the seventh 2, the eighth 4, and the
    // sixteenth 900 instead of 1,024. The exponent is capped to keep the power within bounds.
    const double wait =
        beyondFree > 0 ? std::min(hold.longestWait, hold.firstWait * std::exp2(std::min(beyondFree - 1, 60))) : 0;
    failures.until = now + wait;
}

template <class Key, class Value>
void LoginGuard::forgetOld(Records<Key, Value>& records, double memory) const {
    if (records.size() < records.cleanAt) return;
    const double now = _scheduler.now();
    std::erase_if(records, [&](const auto& record) { return now > untilOf(record.second) + memory; });
    // If 15,000 records remain, the next cleaning comes at 30,000.
    records.cleanAt = std::max(FEWEST_BEFORE_CLEANING, 2 * records.size());
}

} // namespace fennimar::server
