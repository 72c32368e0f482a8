#pragma once

#include <deque>
#include <vector>

#include "platform/display/Geometry.h"

namespace fennimar {

/// What each of the last frames shown changed, whichever presenter showed it, so that a buffer that still holds an
/// older frame is brought up to date by drawing only what it lacks.
class DamageHistory {
public:
    /// The oldest frame that a buffer may hold and still be drawn on in part.
    static constexpr int OLDEST_AGE = 4;

    /// What a buffer of `age` lacks for it to show a frame that changed `damage` since the last one shown: the frame
    /// shown `age` frames ago, or nothing of use where `age` is 0. That frame must have been shown since the history
    /// last forgot, or else the buffer lacks all of `target`.
    std::vector<Rect> lacking(const std::vector<Rect>& damage, int age, Size target) const;
    /// Every frame shown is recorded, with all that it changed.
    void record(std::vector<Rect> damage);
    /// No buffer holds anything of use any more: after a resize, or on a new surface.
    void forget() { _shown.clear(); }

private:
    /// Since it last forgot, the latest last.
    std::deque<std::vector<Rect>> _shown;
};

} // namespace fennimar
