#pragma once

namespace fennimar {

/// A number of a `T` that can be tweened: any getter with its setter.
///
///     constexpr Property<Meter> FILL{&Meter::fill, &Meter::setFill};
template <class T>
struct Property {
    double (T::*get)() const;
    void (T::*set)(double);
};

} // namespace fennimar
