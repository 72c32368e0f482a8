#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace fennimar {

class DrawList;
class Stage;

/// Draws the stage with OpenGL ES 2. The context must be current from its construction to its destruction.
///
/// A texture's pixels move into the context when it is first drawn, so they cannot be shown by another renderer.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        /// The time that it took to work out what to draw, before any call to the driver.
        double preparationSeconds = 0;
    };

    /// Throws `std::runtime_error` when the context is of no use.
    Renderer();
    ~Renderer();

    /// Serves the stage's `capture()` from now on.
    void attach(Stage& stage);

    /// Draws into the context's own surface, of `surface` pixels, with the stage's screen scaled to fill `picture` and
    /// black around it. Call it when `Stage::prepareToDraw` says so, and then show the surface.
    void draw(Stage& stage, Size surface, const Rect& picture);
    void draw(Stage& stage);
    /// Waits until the driver has done all that it was given.
    void finish();

    /// Of the last frame or capture.
    const Statistics& statistics() const { return _statistics; }
    int framesDrawn() const { return _framesDrawn; }
    int textureCount() const;

private:
    struct Parts;

    DrawList prepare(Stage& stage, Size surface, const Rect& picture);

    std::unique_ptr<Parts> _parts;
    Weak<Stage> _attached;
    Statistics _statistics;
    int _framesDrawn = 0;
};

} // namespace fennimar
