#pragma once

#include <vector>

#include "platform/core/Instances.h"
#include "platform/display/DisplayObject.h"

namespace fennimar {

/// The idle accessories of one class, so that a row that is given another item need not build one. An accessory comes
/// back by itself when its row lets go of it. There is one pool a class: a view's replaces any other view's.
///
///     AccessoryPool<SeatCell>::install(*this, 7);                                 // in the view that owns the list
///     row->setAccessoryFunction(AccessoryPool<SeatCell>::takeFor<SeatData>);      // in the row factory
template <class Accessory>
class AccessoryPool : public Object {
public:
    /// Makes so many accessories in advance. The pool, and all that is in it, goes when `view` is disposed.
    static void install(Object& view, int count) {
        const auto pool = make<AccessoryPool>();
        while (count-- > 0) pool->_idle.push_back(makeAccessory());
        current() = pool;
        view.atDispose([pool] { pool->dispose(); });
    }

    /// The one that came back last, or else a new one.
    static Ref<Accessory> take() {
        AccessoryPool* pool = current();
        if (!pool || pool->_idle.empty()) return makeAccessory();
        Ref<Accessory> accessory = std::move(pool->_idle.back());
        pool->_idle.pop_back();
        return accessory->isDisposed() ? take() : accessory;
    }

    /// One that has been updated to show the item.
    template <class Item>
    static Ref<Accessory> takeFor(const Item& item) {
        Ref<Accessory> accessory = take();
        accessory->update(item);
        return accessory;
    }

    /// Disposes the idle accessories; the pool stays.
    static void clean() {
        if (current()) current()->disposeIdle();
    }

protected:
    void onDispose() override { disposeIdle(); }

private:
    static Weak<AccessoryPool>& current() { return perRun<Weak<AccessoryPool>>(); }

    static Ref<Accessory> makeAccessory() {
        auto accessory = make<Accessory>();
        accessory->listen(*accessory, DisplayObject::REMOVED, [self = accessory.get()] {
            if (current()) current()->_idle.emplace_back(self);
        });
        return accessory;
    }

    void disposeIdle() {
        for (const auto& accessory : std::exchange(_idle, {})) accessory->dispose();
    }

    std::vector<Ref<Accessory>> _idle;
};

} // namespace fennimar
