#pragma once

#include <functional>

namespace fennimar::server {

/// Runs the work so that its failure, a full disk say, is written to standard error and does not end everybody's game.
/// False when it failed.
bool survive(const std::function<void()>& work) noexcept;

} // namespace fennimar::server
