#pragma once

#include <stdexcept>

#include "platform/core/Object.h"

namespace fennimar {

/// The one registry of the objects that nothing else owns: single instances and running operations.
namespace Instances {

/// Keeps the object until it is disposed.
void keep(Object& object);
/// Lets go of an object that was kept by its constructor, which then threw, so that it is never disposed.
void forget(const Object& object);

/// Disposes everything kept, newest first, and frees what that releases. The next application starts from nothing.
void clear();

} // namespace Instances

/// Makes `T` a class of which there is one object, made on first use and made anew after it has been disposed:
///
///     class PopupManager : public Single<PopupManager, Sprite>
template <class T, class Base = Object>
class Single : public Base {
public:
    static T& Instance() {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!instanceExists()) make<T>();
        }
        if (!instanceExists()) throw std::logic_error("A single instance is used before it has been made");
        return static_cast<T&>(*current());
    }

    static bool instanceExists() { return current() != nullptr; }

protected:
    /// `refusal` is the text of the error that a second construction fails with.
    explicit Single(const char* refusal = "ERROR: Private constructor. Use Instance instead!") {
        if (instanceExists()) throw std::logic_error(refusal);
        current() = static_cast<Base*>(this);
        Instances::keep(*this);
    }

    /// The registry keeps the instance until it is disposed, so only a constructor that threw ends it sooner.
    ~Single() override {
        if (!this->isDisposed()) Instances::forget(*this);
    }

private:
    static Weak<Base>& current() {
        static Weak<Base> instance;
        return instance;
    }
};

/// The one `State` of the running application, for what would otherwise be a mutable static: a cache, a flag that
/// lasts for the run. It is made on first use and forgotten by `Instances::clear`.
template <class State>
State& perRun() {
    struct Holder : Single<Holder> {
        State state{};
    };
    return Holder::Instance().state;
}

} // namespace fennimar
