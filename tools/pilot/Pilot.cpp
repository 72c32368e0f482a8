/*
 * Plays touches, keys and changes of state into the running application. Waiting goes through
 * `waitUntil`, and gestures are made of `press`, `moveTo` and `release`. Input is followed by a
 * frame, run by the function given to the constructor, so that the application can respond before
 * the next step. Time is read from `timers()`, and it is the frames that let it pass.
 */
#include "tools/pilot/Pilot.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Frames.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "tools/pilot/ScreenReader.h"

namespace fennimar {

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double REST_BEFORE_RELEASE = 0.2;
// A remainder this small is a rounding error and not worth another frame.
constexpr double NO_TIME = 1e-7;

} // namespace

Point Pilot::at(double across, double down) {
    return stage().localBounds().at({across, down});
}

void Pilot::wait(double seconds) {
    // The condition never holds, so the result is false each time and can be dropped.
    static_cast<void>(waitUntil([] { return false; }, seconds));
}

bool Pilot::waitUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = timers().now() + seconds;
    // The condition is tested before the time, so one that already holds needs no frame, and one
    // that comes true in the last frame still counts.
    while (!condition()) {
        const double left = deadline - timers().now();
        if (left < NO_TIME) return false;
        // Passing what is left, rather than a fixed step, lets the last frame end at the deadline.
        _nextFrame(left);
    }
    return true;
}

Point Pilot::waitFor(std::string_view wanted, double seconds) {
    std::optional<Sighting> found;
    // A new reader for each try, since a reading is out of date after the next frame.
    if (!waitUntil([&] { return (found = ScreenReader().find(wanted)).has_value(); }, seconds)) {
        throw std::runtime_error(fmt::format("\"{}\" did not appear within {} s.", wanted, seconds));
    }
    return found->bounds.centre();
}

void Pilot::tap(Point point) {
    press(point);
    release();
}

void Pilot::drag(Point from, Point to, double seconds) {
    slide(from, to, seconds);
    // The pointer stays still for a while before it is let go; this is all that sets a drag apart
    // from a flick.
    wait(REST_BEFORE_RELEASE);
    release();
}

void Pilot::flick(Point from, Point to, double seconds) {
    slide(from, to, seconds);
    release();
}

void Pilot::slide(Point from, Point to, double seconds) {
    press(from);
    const double start = timers().now();
    for (double done = 0; done < 1;) {
        // Aims one frame ahead, so the first move already leaves the start: over 0.3 s it covers
        // about 1/18 of the way. The cap at 1 makes the last move land exactly on `to` and ends
        // the loop; a duration of zero gives a single move.
        done = std::min(1.0, (timers().now() - start + FRAME) / seconds);
        moveTo(from + (to - from) * done);
    }
}

void Pilot::press(Point point) {
    if (frames().isRunning()) stage().pointer().press(point);
    frame();
}

void Pilot::moveTo(Point point) {
    if (frames().isRunning()) stage().pointer().move(point);
    frame();
}

void Pilot::release() {
    // Releases where the pointer is. Unlike `press` and `moveTo`, this does not ask whether frames
    // are running, so a touch that began earlier still ends.
    stage().pointer().release(stage().pointer().position());
    frame();
}

void Pilot::type(std::string_view text) {
    // Checked before the first character goes in. The text is then entered one character at a
    // time, with a single frame after the last.
    if (!runtime().textEntry()) throw std::runtime_error("Nothing takes text; tap a field first.");
    while (!text.empty()) runtime().enterText(encodeUtf8(takeCharacter(text)));
    frame();
}

void Pilot::key(std::string_view name) {
    const auto press = parseKeyPress(toLower(name));
    if (!press) throw std::runtime_error(fmt::format("There is no key named \"{}\".", name));
    runtime().pressKey(*press);
    frame();
}

void Pilot::background() {
    runtime().setActive(false);
    frame();
}

void Pilot::foreground() {
    runtime().setActive(true);
    frame();
}

void Pilot::link(std::string_view url) {
    runtime().launch(std::string(url));
    frame();
}

void Pilot::shot(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error can be ignored: a bare file name has no parent to create, and a folder that is
    // really missing shows when the file is written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    // Flushed before the check, so that a failure to write out the buffer is noticed too.
    out << stage().capture().encodePng() << std::flush;
    if (!out) throw std::runtime_error(fmt::format("{} cannot be written.", file.string()));
}

void Pilot::frame() {
    _nextFrame(FRAME);
}

} // namespace fennimar
