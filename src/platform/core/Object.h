#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fennimar {

/// The base of everything that raises events, listens to them or waits for an answer.
///
/// Objects come from `make<T>()` and are never on the stack. `dispose()` ends an object's life in the application: its
/// listeners end, `Weak` links to it turn null and its guarded callbacks fall silent. Its memory goes only in
/// `collect()`, between frames, so `this` is valid until any handler returns, whatever the handler closed.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A second call does nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

    /// Calls `listener` for each `event` of `source`, until either object is disposed.
    ///
    /// The listener is a member function of this object or any other callable. It takes the payload, a `Dispatch&`,
    /// both or nothing. The same member function added twice is added once.
    template <class Payload, class Listener>
    void listen(Object& source, const Event<Payload>& event, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            source.addListener(*this, event.key(), identify(listener), adapt<Payload>(bound(listener)));
        } else {
            source.addListener(*this, event.key(), std::nullopt, adapt<Payload>(std::move(listener)));
        }
    }

    /// Ends this object's listening to `source`: all of it, that for one event, or that of one member function.
    void unlisten(Object& source) { source.removeListeners(*this, std::nullopt, std::nullopt); }
    template <class Payload>
    void unlisten(Object& source, const Event<Payload>& event) {
        source.removeListeners(*this, event.key(), std::nullopt);
    }
    template <class Payload, class Method>
    void unlisten(Object& source, const Event<Payload>& event, Method method) {
        source.removeListeners(*this, event.key(), identify(method));
    }

    template <class Payload>
    bool hasListener(const Event<Payload>& event) const {
        return hasListener(event.key());
    }

    /// Runs the listeners in the order added. One added meanwhile does not hear it; one removed is skipped.
    template <class Payload>
    void dispatch(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        raise(event.key(), &payload, false);
    }
    void dispatch(const Event<>& event) { dispatch(event, {}); }

    /// Dispatches here and then at each ancestor that the object had when the call began.
    template <class Payload>
    void bubble(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        raise(event.key(), &payload, true);
    }
    void bubble(const Event<>& event) { bubble(event, {}); }

    /// Wraps a callable or a member function for something that may outlive this object.
    template <class Function>
    auto guarded(Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return guarded(bound(function));
        } else {
            return Guarded<Function>{this, std::move(function)};
        }
    }

    /// Runs `action` when this object is disposed, after `onDispose`.
    void atDispose(std::function<void()> action);

    /// The unqualified name of the object's class, for diagnostics.
    std::string className() const;

    /// Disposes and frees every object that nothing refers to. Called between frames, never from a handler.
    static void collect();
    static std::size_t liveCount();

protected:
    virtual ~Object();

    /// What is left to do at disposal, often nothing. An override ends by calling its base's.
    virtual void onDispose() {}
    /// Where a bubbling event goes next.
    virtual Object* eventParent() const { return nullptr; }

    /// For an operation that must finish although its starter is gone: keeps this object until it is disposed.
    void holdUntilDisposed();

private:
    friend void detail::retain(const Object*);
    friend void detail::release(const Object*);
    friend std::shared_ptr<const bool> detail::aliveFlag(const Object*);

    struct Listening;
    using Handler = std::function<void(const void* payload, Dispatch&)>;
    using MethodId = std::array<std::byte, sizeof(void (Object::*)())>;

    template <class Method>
    static MethodId identify(Method method) {
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof id);
        return id;
    }

    template <class Member, class Class>
    auto bound(Member Class::*method) {
        return [self = static_cast<Class*>(this), method]<class... Arguments>(Arguments&&... arguments)
                   -> decltype((std::declval<Class*>()->*method)(std::forward<Arguments>(arguments)...)) {
            return (self->*method)(std::forward<Arguments>(arguments)...);
        };
    }

    template <class Payload, class Listener>
    static Handler adapt(Listener listener) {
        return [listener = std::move(listener)](const void* payload, Dispatch& dispatch) mutable {
            if constexpr (std::is_invocable_v<Listener&>) {
                listener();
            } else if constexpr (std::is_invocable_v<Listener&, const Payload&>) {
                listener(*static_cast<const Payload*>(payload));
            } else if constexpr (std::is_invocable_v<Listener&, Dispatch&>) {
                listener(dispatch);
            } else {
                listener(*static_cast<const Payload*>(payload), dispatch);
            }
        };
    }

    void addListener(Object& owner, EventKey key, std::optional<MethodId> method, Handler handler);
    void removeListeners(const Object& owner, std::optional<EventKey> key, std::optional<MethodId> method);
    bool hasListener(EventKey key) const;
    void raise(EventKey key, const void* payload, bool bubbles);
    void callListeners(EventKey key, const void* payload, Dispatch& dispatch);

    /// Counts, flag and listeners belong to the thread that made the object.
    std::thread::id _thread = std::this_thread::get_id();
    mutable int _references = 0;
    mutable bool _awaitsCollection = false;
    bool _disposed = false;
    mutable std::shared_ptr<bool> _alive;
    std::vector<std::shared_ptr<Listening>> _listeners;
    std::vector<Weak<Object>> _sources;
    std::vector<std::function<void()>> _atDispose;
};

/// A `Callback` member that its object drops when it is disposed, with whatever the function holds. Copy it into a
/// plain `Callback` before disposing the object if it is to be called afterwards.
///
///     HeldCallback<> _onClose{*this};
template <class... Arguments>
class HeldCallback : public Callback<Arguments...> {
public:
    explicit HeldCallback(Object& holder, Callback<Arguments...> callback = nullptr)
        : Callback<Arguments...>(std::move(callback)) {
        holder.atDispose([this] { *this = nullptr; });
    }
    HeldCallback(const HeldCallback&) = delete;

    HeldCallback& operator=(Callback<Arguments...> callback) {
        Callback<Arguments...>::operator=(std::move(callback));
        return *this;
    }
};

} // namespace fennimar
