#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// Diagnostic lines for the developer's console. They begin with the class's name and never hold a secret.
namespace fennimar {

using TraceSink = std::function<void(std::string_view line)>;

/// Sends the lines elsewhere and returns the sink that it replaces. At first they go to standard error when the
/// environment variable FENNIMAR_TRACE is set, and otherwise nowhere.
TraceSink setTraceSink(TraceSink sink);

namespace detail {
void trace(fmt::string_view format, fmt::format_args arguments);
} // namespace detail

template <class... Arguments>
void trace(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    detail::trace(format, fmt::make_format_args(arguments...));
}

} // namespace fennimar
