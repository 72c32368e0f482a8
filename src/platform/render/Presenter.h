#pragma once

#include <memory>
#include <span>

#include "platform/display/Bitmap.h"
#include "platform/render/Gpu.h"

namespace fennimar {

class DrawList;
class SwapChain;

/// Shows frames on one kind of surface: it says what the buffer about to be drawn holds, draws on it, and hands it to
/// the system. What the buffer lacks is worked out by the renderer, from the one history of all frames shown.
class Presenter {
public:
    /// The presenter for that kind of surface; without one, for a surface that keeps what it shows and is never
    /// swapped.
    static std::unique_ptr<Presenter> forSurface(Gpu& gpu, SwapChain* chain);

    explicit Presenter(Gpu& gpu) : _gpu(gpu) {}
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    virtual ~Presenter() = default;

    /// Which frame the buffer that the next frame is drawn on holds, counted back from the last shown; 0 when it holds
    /// nothing of use.
    virtual int bufferAge() = 0;
    /// Called before the first frame of a new size.
    virtual void resize(Size /*surface*/) {}
    /// Draws `list` on the buffer and shows it. `changed` is all that differs from the frame shown before.
    virtual void show(const DrawList& list, std::span<const Rect> changed) = 0;

    /// The frame as the presenter holds it, of the surface's size.
    virtual Bitmap frame(Size surface) { return _gpu.readBack(nullptr, surface, rows()); }
    /// Draws `whole`, a list of all of the surface, where and as the presenter draws its frames, and leaves what the
    /// presenter holds as it was: what partial frames must equal pixel for pixel.
    virtual Bitmap drawnWhole(const DrawList& whole);

protected:
    /// Which way up the frame's rows are counted on the surface.
    virtual Gpu::Rows rows() const { return Gpu::Rows::UPWARDS; }
    Gpu& gpu() { return _gpu; }

private:
    Gpu& _gpu;
};

} // namespace fennimar
