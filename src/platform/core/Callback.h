#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/core/Ref.h"

namespace fennimar {

/// A function that does nothing once its owner is disposed; made by `Object::guarded`.
template <class Function>
struct Guarded {
    Weak<const Object> owner;
    Function function;

    template <class... Arguments>
    requires std::invocable<Function&, Arguments...>
    void operator()(Arguments&&... arguments) {
        if (owner) function(std::forward<Arguments>(arguments)...);
    }
};

/// How the end of something is reported. Unlike a `std::function` it may be called when empty, may be replaced or
/// destroyed while it runs, and tells when its guard has gone so that its holder can let go of it.
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
    requires(!std::is_base_of_v<Callback, Function> && std::invocable<Function&, Arguments...>)
        Callback(Function function)
        : _function(std::make_shared<std::function<void(Arguments...)>>(std::move(function))) {}
    template <std::invocable<Arguments...> Function>
    Callback(Guarded<Function> guarded) : Callback(std::move(guarded.function)) {
        _owner = std::move(guarded.owner);
    }

    /// False when empty, and when the owner of a guarded function is disposed.
    explicit operator bool() const { return _function && *_function && (!_owner || *_owner); }

    void operator()(Arguments... arguments) const {
        if (!*this) return;
        const auto running = _function;
        (*running)(std::forward<Arguments>(arguments)...);
    }

private:
    std::shared_ptr<std::function<void(Arguments...)>> _function;
    std::optional<Weak<const Object>> _owner;
};

} // namespace fennimar
