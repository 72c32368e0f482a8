#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace fennimar {

class DrawList;
class PaintCache;
class Scene;
class Stage;
class SwapChain;

/// Draws the stage with OpenGL ES 2. The context must be current from its construction to its destruction.
///
/// It draws again only where something changed since the last frame, and where the buffer drawn on lacks what the
/// frames shown since it was last drawn on changed; a presenter for the kind of surface shows it. A texture's pixels
/// move into the context when it is first drawn, so they cannot be shown by another renderer.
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
    /// Shows frames through that swap chain from now on, which outlives the renderer or the next call; without one,
    /// on a surface that keeps what it shows and is never swapped. The next frame is drawn whole.
    void showOn(SwapChain* chain);

    /// Draws into the context's own surface, of `surface` pixels, with the stage's screen scaled to fill `picture` and
    /// black around it, and shows it. Call it when `Stage::prepareToDraw` says so; it tells whether anything changed.
    bool draw(Stage& stage, Size surface, const Rect& picture);
    /// Of the screen's size.
    bool draw(Stage& stage);
    /// Where the last frame drew on the buffer, in the surface's pixels counted from the top left.
    const std::vector<Rect>& changedAreas() const { return _changed; }
    /// Draws the stage whole into a framebuffer that is never shown, and leaves the frame shown as it is.
    void drawAside(Stage& stage);
    /// The last frame shown, as the presenter holds it, of the surface's size.
    Bitmap keptFrame();
    /// The stage drawn whole aside, as the last frame was placed and drawn, to be compared with it pixel for pixel.
    Bitmap wholeFrame(Stage& stage);
    /// From now on each frame shown is compared with it drawn whole, and one that differs throws `std::runtime_error`.
    void checkEachFrame() { _checksFrames = true; }
    /// Waits until the driver has done all that it was given.
    void finish();

    /// Of the last frame or capture.
    const Statistics& statistics() const { return _statistics; }
    int framesDrawn() const { return _framesDrawn; }
    int textureCount() const;

private:
    struct Parts;

    /// With `cache`, what still paints as in the last frame drawn is copied from it.
    Scene prepare(Stage& stage, Size surface, const Rect& picture, bool isShown = true, PaintCache* cache = nullptr);
    void show(const Scene& scene, std::vector<Rect> damage);
    void check(Stage& stage);
    void count(const DrawList& list);

    std::unique_ptr<Parts> _parts;
    Weak<Stage> _attached;
    Weak<Stage> _drawn;
    std::vector<Rect> _changed;
    Statistics _statistics;
    int _framesDrawn = 0;
    bool _checksFrames = false;
};

} // namespace fennimar
