/*
 * Queues work under one mutex and runs it outside the lock, on whichever thread calls `deliver`.
 */
#include "platform/runtime/DeliveryQueue.h"

namespace fennimar {

void DeliveryInbox::post(std::function<void()> delivery) {
    const std::lock_guard lock(_mutex);
    if (_closed) return;
    _waiting.push_back(std::move(delivery));
    // Only the step from empty to one wakes; `_wake` runs under the lock, so it must not post.
    if (_waiting.size() == 1 && _wake) _wake();
}

bool DeliveryQueue::isEmpty() const {
    const std::lock_guard lock(_inbox->_mutex);
    return _inbox->_waiting.empty();
}

void DeliveryQueue::deliver() {
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard lock(_inbox->_mutex);
        due.swap(_inbox->_waiting);
    }
    for (const auto& delivery : due) delivery();
}

void DeliveryQueue::setWake(std::function<void()> wake) {
    const std::lock_guard lock(_inbox->_mutex);
    _inbox->_wake = std::move(wake);
}

void DeliveryQueue::onDispose() {
    // Declared before the lock, so destroyed after unlocking, when the functions' captures may
    // post again without deadlock.
    std::deque<std::function<void()>> dropped;
    const std::lock_guard lock(_inbox->_mutex);
    _inbox->_closed = true;
    _inbox->_wake = nullptr;
    dropped.swap(_inbox->_waiting);
}

} // namespace fennimar
