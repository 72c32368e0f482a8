/*
 * Formats diagnostic lines and hands them to one sink shared by the whole process; without a sink,
 * nothing is formatted.
 */
#include "platform/core/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fennimar {

namespace {

void writeToConsole(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

// Reads the environment at the first call only, so setting the variable later changes nothing.
TraceSink& currentSink() {
    static TraceSink sink = std::getenv("FENNIMAR_TRACE") ? writeToConsole : nullptr;
    return sink;
}

} // namespace

TraceSink setTraceSink(TraceSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void detail::trace(fmt::string_view format, fmt::format_args arguments) {
    if (currentSink()) currentSink()(fmt::vformat(format, arguments));
}

} // namespace fennimar
