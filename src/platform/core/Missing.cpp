/*
 * Traces each notice and then passes it to one shared sink, if set; replacing the sink returns the
 * old one, so a caller can restore it.
 */
#include "platform/core/Missing.h"

#include <utility>

#include "platform/core/Trace.h"

namespace fennimar {

namespace {

MissingSink& currentSink() {
    static MissingSink sink;
    return sink;
}

} // namespace

MissingSink setMissingSink(MissingSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void reportMissing(std::string_view kind, std::string_view name) {
    trace("Missing: no {} named \"{}\"", kind, name);
    if (currentSink()) currentSink()(kind, name);
}

} // namespace fennimar
