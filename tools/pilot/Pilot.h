#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/display/Geometry.h"

namespace fennimar {

/// Plays the application as a person would: it finds things by what they show, and its touches land on whatever is on
/// top there. Points are in stage coordinates. What cannot be done throws `std::runtime_error`.
class Pilot {
public:
    /// How long a tap waits for its target to appear, and how long a drag takes.
    static constexpr double PATIENCE = 3;
    static constexpr double DRAG_TIME = 0.3;

    /// `nextFrame` runs one frame, letting the given seconds pass at most.
    explicit Pilot(std::function<void(double)> nextFrame) : _nextFrame(std::move(nextFrame)) {}

    /// The point at those fractions of the stage's width and height.
    static Point at(double across, double down);

    void wait(double seconds);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Gives the middle of the text or picture, as `ScreenReader::find` finds it.
    Point waitFor(std::string_view wanted, double seconds);

    void tap(std::string_view wanted) { tap(waitFor(wanted, PATIENCE)); }
    void tap(Point point);
    /// A drag comes to rest before it lets go; a flick lets go at full speed.
    void drag(Point from, Point to, double seconds = DRAG_TIME);
    void flick(Point from, Point to, double seconds = DRAG_TIME / 2);

    void press(Point point);
    /// Drags while pressed, and otherwise hovers.
    void moveTo(Point point);
    void release();

    /// Into the editor that has the focus.
    void type(std::string_view text);
    /// By a name that `parseKeyPress` knows.
    void key(std::string_view name);

    void background();
    void foreground();
    void link(std::string_view url);

    static void shot(const std::filesystem::path& file);

private:
    void frame();
    void slide(Point from, Point to, double seconds);

    std::function<void(double)> _nextFrame;
};

} // namespace fennimar
