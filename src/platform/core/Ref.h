#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace fennimar {

class Object;

namespace detail {
void retain(const Object* object);
void release(const Object* object);
/// True until the object is disposed; outlives the object.
std::shared_ptr<const bool> aliveFlag(const Object* object);
/// In a debug build, stops the program unless it runs on the thread that made the flag's object: the counts and the
/// flag are plain values, so that a `Weak` may be carried to another thread and back, never read there.
void checkFlagThread(const bool& alive);
} // namespace detail

/// Keeps an `Object` in memory. It converts to and from a plain pointer, and `T` may be incomplete where one is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<const Object*> Pointer>
    requires std::is_pointer_v<Pointer> && std::convertible_to<Pointer, T*> Ref(Pointer pointer)
        : Ref(pointer, pointer) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other._pointer, other._object) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _object(std::exchange(other._object, nullptr)) {}
    ~Ref() { detail::release(_object); }

    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _pointer; }
    operator T*() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }

private:
    template <class>
    friend class Ref;

    Ref(T* pointer, const Object* object) : _pointer(pointer), _object(object) { detail::retain(_object); }

    T* _pointer = nullptr;
    const Object* _object = nullptr;
};

/// Points at an `Object` without keeping it, and is null from the moment that the object is disposed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <std::convertible_to<const Object*> Pointer>
    requires std::is_pointer_v<Pointer> && std::convertible_to<Pointer, T*> Weak(Pointer pointer)
        : _pointer(pointer), _alive(detail::aliveFlag(pointer)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : Weak(ref.get()) {}

    T* get() const { return isAlive() ? _pointer : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    bool isAlive() const {
#ifndef NDEBUG
        if (_alive) detail::checkFlagThread(*_alive);
#endif
        return _alive && *_alive;
    }

    T* _pointer = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

/// The object as a `T`, or null when it is none.
template <class T>
T* as(Object* object) {
    return dynamic_cast<T*>(object);
}

template <class T>
const T* as(const Object* object) {
    return dynamic_cast<const T*>(object);
}

template <class T, class U>
T* as(const Ref<U>& object) {
    return dynamic_cast<T*>(object.get());
}

template <class T, class U>
T* as(const Weak<U>& object) {
    return dynamic_cast<T*>(object.get());
}

} // namespace fennimar
