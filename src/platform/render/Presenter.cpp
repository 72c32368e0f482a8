/*
 * Picks the presenter that fits a surface's swap chain, and gives presenters a default way to draw
 * a whole frame on the surface and then restore it.
 */
#include "platform/render/Presenter.h"

#include "platform/display/TexturePage.h"
#include "platform/render/BufferAgePresenter.h"
#include "platform/render/CopyOutPresenter.h"
#include "platform/render/KeptFramePresenter.h"
#include "platform/render/PreservedPresenter.h"

namespace fennimar {

std::unique_ptr<Presenter> Presenter::forSurface(Gpu& gpu, SwapChain* chain) {
    if (!chain) return std::make_unique<PreservedPresenter>(gpu, nullptr);
    switch (chain->kind()) {
        // Leaves for the return below the switch, which passes the chain on so that it is still
        // swapped.
        case SwapChain::Kind::PRESERVED: break;
        case SwapChain::Kind::BUFFER_AGE: return std::make_unique<BufferAgePresenter>(gpu, *chain);
        case SwapChain::Kind::KEPT_FRAME: return std::make_unique<KeptFramePresenter>(gpu, *chain);
        case SwapChain::Kind::COPY_OUT: return std::make_unique<CopyOutPresenter>(gpu, *chain);
    }
    return std::make_unique<PreservedPresenter>(gpu, chain);
}

// The surface's own pixels are put back exactly as they were: a copy that samples the nearest texel blends nothing.
Bitmap Presenter::drawnWhole(const DrawList& whole) {
    const Size surface = whole.target();
    // Must be read before the drawing overwrites it. All four steps take the same `rows()`, or the
    // picture would be read or put back upside down.
    auto held = std::make_shared<TexturePage>(_gpu.readBack(nullptr, surface, rows()));
    _gpu.drawOnSurface(whole, rows());
    Bitmap drawn = _gpu.readBack(nullptr, surface, rows());
    _gpu.copyToSurface(*held, rows());
    return drawn;
}

} // namespace fennimar
