#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/Instances.h"

namespace fennimar {

/// The end of the delivery queue that other threads may use. It outlives the queue and then drops what it is given.
class DeliveryInbox {
public:
    /// The function runs on the application's thread, but is moved and may be destroyed on the caller's: it may hold a
    /// `Weak`, never a `Ref`.
    void post(std::function<void()> delivery);

private:
    friend class DeliveryQueue;

    std::mutex _mutex;
    std::deque<std::function<void()>> _waiting;
    std::function<void()> _wake;
    bool _closed = false;
};

/// Carries answers and network events to the application: between frames, in order, and never inside the call that
/// asked for them. It keeps delivering in the background.
class DeliveryQueue : public Single<DeliveryQueue> {
public:
    void post(Callback<> delivery) { _inbox->post(std::move(delivery)); }
    std::shared_ptr<DeliveryInbox> inbox() const { return _inbox; }

    bool isEmpty() const;
    /// Runs what is waiting now. What that posts in turn waits for the next call.
    void deliver();
    /// `wake` is called, on the poster's thread, when a delivery arrives in an empty queue.
    void setWake(std::function<void()> wake);

protected:
    void onDispose() override;

private:
    std::shared_ptr<DeliveryInbox> _inbox = std::make_shared<DeliveryInbox>();
};

inline DeliveryQueue& deliveries() {
    return DeliveryQueue::Instance();
}

} // namespace fennimar
