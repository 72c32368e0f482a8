#include "server/accounts/LoginGuard.h"

#include <algorithm>
#include <cmath>

#include "server/core/Scheduler.h"

namespace fennimar::server {
namespace {

/// Failures are forgotten after this long without another.
constexpr double MEMORY = 60 * 60;
constexpr std::size_t RECORDS_BEFORE_CLEANING = 10'000;

template <class Records, class Key>
const auto* find(const Records& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

} // namespace

bool LoginGuard::allows(AccountId account, const std::string& address) const {
    return !isWaiting(find(_accounts, account)) && !isWaiting(find(_addresses, address));
}

void LoginGuard::failed(AccountId account, const std::string& address) {
    forgetOld(_accounts);
    forgetOld(_addresses);
    if (account != 0) count(_accounts[account]);
    if (!address.empty()) count(_addresses[address]);
}

bool LoginGuard::isWaiting(const Failures* failures) const {
    return failures && _scheduler.now() < failures->until;
}

void LoginGuard::count(Failures& failures) const {
    const double now = _scheduler.now();
    if (now > failures.until + MEMORY) failures.count = 0;
    const int beyondFree = ++failures.count - FREE_TRIES;
    const double wait = beyondFree > 0 ? std::min(LONGEST_WAIT, FIRST_WAIT * std::exp2(beyondFree - 1)) : 0;
    failures.until = now + wait;
}

template <class Records>
void LoginGuard::forgetOld(Records& records) const {
    if (records.size() < RECORDS_BEFORE_CLEANING) return;
    const double now = _scheduler.now();
    std::erase_if(records, [now](const auto& record) { return now > record.second.until + MEMORY; });
}

} // namespace fennimar::server
