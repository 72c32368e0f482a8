/*
 * Runs the life of objects and the events between them. Dropping the last reference only queues an
 * object; `collect` later disposes it and frees its memory, so handlers never lose the object they
 * run in. A listener is stored at its source, while its owner keeps weak links to the sources, so
 * the end of either side can undo the connection. Raising an event calls a snapshot of the
 * listeners, which may therefore change meanwhile. Counts and lists have no locks and belong to
 * the thread that made the object.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/core/Instances.h"

namespace fennimar {

namespace {

std::size_t liveObjects = 0;

/// Never destroyed, so that a reference may be released during the program's exit.
std::vector<const Object*>& unreferenced() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

/// The flag that `Weak` reads, with the thread that may read it. The flag comes first, so that a pointer to it is one
/// to the whole.
struct Liveness {
    bool alive = true;
    std::thread::id thread;
};
static_assert(std::is_standard_layout_v<Liveness> && offsetof(Liveness, alive) == 0);

// Checks in debug builds only; with NDEBUG defined it does nothing.
void checkThread([[maybe_unused]] std::thread::id owner, [[maybe_unused]] const char* what) {
#ifndef NDEBUG
    if (owner == std::this_thread::get_id()) return;
    std::fprintf(stderr, "%s on a thread other than the one that made the object\n", what);
    std::abort();
#endif
}

} // namespace

void detail::checkFlagThread(const bool& alive) {
    // The cast holds because `aliveFlag` hands out only flags that are the first member of a
    // `Liveness`.
    checkThread(reinterpret_cast<const Liveness&>(alive).thread, "A Weak read");
}

void detail::retain(const Object* object) {
    if (!object) return;
    checkThread(object->_thread, "A Ref taken");
    ++object->_references;
}

void detail::release(const Object* object) {
    if (!object) return;
    checkThread(object->_thread, "A Ref dropped");
    // An object already queued is not queued again, since a second entry would outlive its
    // deletion in `collect`.
    if (--object->_references > 0 || object->_awaitsCollection) return;
    object->_awaitsCollection = true;
    unreferenced().push_back(object);
}

std::shared_ptr<const bool> detail::aliveFlag(const Object* object) {
    if (!object || object->_disposed) return nullptr;
    checkThread(object->_thread, "A Weak made");
    if (!object->_alive) {
        const auto liveness = std::make_shared<Liveness>(Liveness{.thread = object->_thread});
        // Points at the flag but shares ownership of the whole `Liveness`, so a `Weak` can still
        // read it after the object is freed.
        object->_alive = std::shared_ptr<bool>(liveness, &liveness->alive);
    }
    return object->_alive;
}

// One listener, stored at the source. `method` is set only for member functions, so other
// callables are never taken for duplicates.
struct Object::Listening {
    const Object* owner;
    EventKey key;
    std::optional<MethodId> method;
    Handler handler;
    bool removed = false;
};

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
    // Only a constructor that threw gets here undisposed.
    if (_alive) *_alive = false;
    for (const auto& source : _sources) {
        if (source) unlisten(*source);
    }
    // A reference taken and dropped inside the failed constructor may have queued this object, and
    // `collect` must not find it.
    if (_awaitsCollection) std::erase(unreferenced(), this);
}

void Object::dispose() {
    // Set first, so that a nested call, say from `onDispose`, returns at once.
    if (std::exchange(_disposed, true)) return;
    if (_alive) *_alive = false;
    for (const auto& source : std::exchange(_sources, {})) {
        if (source) unlisten(*source);
    }
    // The weak links of this object to itself already read as null, so the loop above skips them.
    unlisten(*this);

    onDispose();

    // Others' listeners last through `onDispose`, so events raised there are still heard. The mark
    // reaches those in a snapshot that is being called.
    for (const auto& listening : std::exchange(_listeners, {})) listening->removed = true;
    for (const auto& action : std::exchange(_atDispose, {})) action();
}

void Object::atDispose(std::function<void()> action) {
    // Too late to be stored, so it runs at once.
    if (_disposed) return action();
    _atDispose.push_back(std::move(action));
}

void Object::holdUntilDisposed() {
    Instances::keep(*this);
}

std::string Object::className() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    // Searches only before the template arguments: "a::B<c::D>" gives "B<c::D>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Object::collect() {
    // Disposing or deleting an object may release others, which join the queue and go in this same
    // call.
    while (!unreferenced().empty()) {
        auto* object = const_cast<Object*>(unreferenced().back());
        unreferenced().pop_back();
        // Disposing may itself take a reference, so the count is read again.
        if (object->_references == 0) object->dispose();
        // Until here the flag kept `release` from queuing the object again. If disposal left a
        // reference behind, the object stays in memory, disposed, and its last release queues it
        // anew.
        object->_awaitsCollection = false;
        if (object->_references == 0) delete object;
    }
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::addListener(Object& owner, EventKey key, std::optional<MethodId> method, Handler handler) {
    if (_disposed || owner._disposed) return;
    const auto isSame = [&](const auto& other) {
        return other->owner == &owner && other->key == key && other->method == method;
    };
    if (method && std::ranges::any_of(_listeners, isSame)) return;
    _listeners.push_back(std::make_shared<Listening>(Listening{&owner, key, method, std::move(handler)}));

    // Drops dead links and an earlier one to this source, so several listeners on one source need
    // a single link.
    std::erase_if(owner._sources, [this](const auto& source) { return !source || source == this; });
    owner._sources.emplace_back(this);
}

void Object::removeListeners(const Object& owner, std::optional<EventKey> key, std::optional<MethodId> method) {
    std::erase_if(_listeners, [&](const auto& listening) {
        // An absent key or method matches anything. The mark makes a snapshot that is being called
        // skip the listener.
        listening->removed =
            listening->owner == &owner && (!key || listening->key == *key) && (!method || listening->method == method);
        return listening->removed;
    });
}

bool Object::hasListener(EventKey key) const {
    return std::ranges::any_of(_listeners, [&](const auto& listening) { return listening->key == key; });
}

void Object::raise(EventKey key, const void* payload, bool bubbles) {
    Dispatch dispatch{*this};
    if (!bubbles) return callListeners(key, payload, dispatch);

    // The path is fixed before any listener runs, as a handler may change the parents.
    std::vector<Object*> path;
    for (Object* object = this; object; object = object->eventParent()) path.push_back(object);
    for (Object* object : path) {
        object->callListeners(key, payload, dispatch);
        // `stopped` lets this object's other listeners finish and ends the climb; `swallowed`
        // silences those too.
        if (dispatch.stopped || dispatch.swallowed) return;
    }
}

void Object::callListeners(EventKey key, const void* payload, Dispatch& dispatch) {
    // Shared pointers keep a handler alive while it runs, even if it removes itself.
    std::vector<std::shared_ptr<Listening>> snapshot;
    for (const auto& listening : _listeners) {
        if (listening->key == key) snapshot.push_back(listening);
    }
    for (const auto& listening : snapshot) {
        if (!listening->removed && !dispatch.swallowed) listening->handler(payload, dispatch);
    }
}

} // namespace fennimar
