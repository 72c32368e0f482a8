#pragma once

#include <optional>

#include "platform/core/Instances.h"

namespace fennimar {

/// What happens in one frame, and in what order, whether the real loop drives it or a test.
class Frames : public Single<Frames> {
public:
    /// While stopped the shared clock stands still, no touch is taken and nothing is drawn. Deliveries and real-time
    /// timers go on.
    void start();
    void stop();
    bool isRunning() const { return _running; }

    /// While nobody can see the screen, as when its window is hidden or minimised, nothing is drawn and no animation
    /// wakes the loop, though the clock goes on. On return the whole screen is drawn afresh.
    void setShown(bool shown);
    bool isShown() const { return _shown; }

    /// Runs the frame that comes `seconds` after the last one, and tells whether the stage must be drawn.
    ///
    /// The clock moves before anything else, so that what the input or an answer starts after a long sleep, or a long
    /// stay in the background, begins at its beginning.
    bool step(double seconds, const Callback<>& takeInput = nullptr);

    /// How long no frame is needed unless there is input or a delivery; nothing when that is for ever.
    std::optional<double> idleTime() const;

private:
    bool isDrawing() const { return _running && _shown; }

    bool _running = true;
    bool _shown = true;
};

inline Frames& frames() {
    return Frames::Instance();
}

} // namespace fennimar
