#pragma once

#include <string_view>
#include <type_traits>

namespace fennimar {

class Object;

struct NoPayload {};

/// What makes two events the same one: their name and the type of what they carry.
struct EventKey {
    std::string_view name;
    const void* payloadType = nullptr;

    bool operator==(const EventKey& other) const { return payloadType == other.payloadType && name == other.name; }
};

namespace detail {
template <class>
inline constexpr char TYPE_TAG = 0;
} // namespace detail

/// A named event and the type of what it carries, declared by the class that raises it:
///
///     static constexpr Event<Reply> EXTENSION_RESPONSE{"onExtensionResponse"};
template <class Payload = NoPayload>
struct Event {
    std::string_view name;

    constexpr EventKey key() const { return {name, &detail::TYPE_TAG<Payload>}; }
};

/// An event on its way. A listener that needs it takes a `Dispatch&` as its last parameter.
struct Dispatch {
    /// The object that raised the event.
    Object& target;
    /// Set by a listener to keep a bubbling event from the objects further up.
    bool stopped = false;
    /// Set by a listener to keep the event from every further listener, here and further up.
    bool swallowed = false;
};

} // namespace fennimar
