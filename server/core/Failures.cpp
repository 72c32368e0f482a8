/*
 * Turns an exception from a piece of work into a logged line and a false result.
 */
#include "server/core/Failures.h"

#include <exception>
#include <iostream>

namespace fennimar::server {

// Because of the `noexcept`, anything thrown that is no `std::exception` ends the program.
bool survive(const std::function<void()>& work) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        std::cerr << "fennimar-server: " << failure.what() << '\n';
        return false;
    }
}

} // namespace fennimar::server
