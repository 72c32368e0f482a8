#include "server/accounts/Ledger.h"

#include "server/accounts/Database.h"
#include "server/core/Failures.h"

namespace fennimar::server {

void Ledger::keep(std::function<void()> work) {
    _waiting.push_back(std::move(work));
    if (_database.isInTransaction()) {
        if (!_retry.isPending()) _retry = _scheduler.after(0, [this] { catchUp(); });
    } else if (_waiting.size() == 1) {
        catchUp();
    }
}

void Ledger::catchUp() {
    _retry.cancel();
    while (!_waiting.empty()) {
        if (!survive([this] { _database.transaction(_waiting.front()); })) {
            _retry = _scheduler.after(RETRY_SECONDS, [this] { catchUp(); });
            return;
        }
        _waiting.pop_front();
    }
}

} // namespace fennimar::server
