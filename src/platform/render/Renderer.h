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

/// Draws the stage with OpenGL ES 2. The context must be current from its construction to its destruction.
///
/// It keeps the last frame and draws again only where something changed since. A texture's pixels move into the
/// context when it is first drawn, so they cannot be shown by another renderer.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        /// The time that it took to work out what to draw, before any call to the driver.
        double preparationSeconds = 0;
    };

    /// What the surface holds when a frame begins: the frame drawn that many frames ago, or when that is not known,
    /// nothing that can be used; then the renderer keeps the frame in a framebuffer of its own and copies it whole.
    static constexpr int UNKNOWN_AGE = 0;
    static constexpr int PRESERVED = 1;

    /// Throws `std::runtime_error` when the context is of no use.
    Renderer();
    ~Renderer();

    /// Serves the stage's `capture()` from now on.
    void attach(Stage& stage);

    /// Draws into the context's own surface, of `surface` pixels, with the stage's screen scaled to fill `picture` and
    /// black around it. Call it when `Stage::prepareToDraw` says so; it tells whether the surface changed, which
    /// must then be shown.
    bool draw(Stage& stage, Size surface, const Rect& picture, int age);
    /// Onto a surface that keeps what it shows, of the screen's size.
    bool draw(Stage& stage);
    /// Where the last frame changed the surface, in its pixels counted from the top left.
    const std::vector<Rect>& changedAreas() const { return _changed; }
    /// Draws the stage whole into a framebuffer that is never shown, and leaves the kept frame as it is.
    void drawAside(Stage& stage);
    /// The kept frame as it stands, of the surface's size.
    Bitmap keptFrame();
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
    void drawDamage(const Scene& scene, std::vector<Rect> damage, bool isWhole, int age);
    /// The areas of the surface that the frame must draw, given those that changed.
    std::vector<Rect> areasToDraw(std::vector<Rect> damage, bool isWhole, int age);
    void count(const DrawList& list);

    std::unique_ptr<Parts> _parts;
    Weak<Stage> _attached;
    Weak<Stage> _drawn;
    std::vector<Rect> _changed;
    Statistics _statistics;
    int _framesDrawn = 0;
};

} // namespace fennimar
