/*
 * Draws each list into a page that outlives the frame, copies that page to the surface and swaps.
 * The page is made by the first `show` after construction or a `resize`; until then `bufferAge`
 * gives 0.
 */
#include "platform/render/KeptFramePresenter.h"

#include "platform/core/Numbers.h"
#include "platform/display/TexturePage.h"
#include "platform/render/SwapChain.h"

namespace fennimar {

KeptFramePresenter::KeptFramePresenter(Gpu& gpu, SwapChain& chain) : Presenter(gpu), _chain(chain) {}

KeptFramePresenter::~KeptFramePresenter() = default;

void KeptFramePresenter::resize(Size /*surface*/) {
    // The next `show` makes a page of its list's target size.
    _kept = nullptr;
}

namespace {

std::shared_ptr<TexturePage> blankPage(Size size) {
    return std::make_shared<TexturePage>(Bitmap(toInteger(size.width), toInteger(size.height), false));
}

} // namespace

void KeptFramePresenter::show(const DrawList& list, std::span<const Rect> changed) {
    if (!_kept) _kept = blankPage(list.target());
    gpu().drawIntoKept(*_kept, list);
    gpu().copyToSurface(*_kept);
    // All of the buffer is right, so the system may still be told what changed.
    _chain.swap(changed);
}

Bitmap KeptFramePresenter::frame(Size surface) {
    // With no page yet, the surface itself is read, whose rows count upwards.
    return gpu().readBack(_kept.get(), surface, _kept ? rows() : Gpu::Rows::UPWARDS);
}

// Drawn on a page of its own, so `_kept` is not touched.
Bitmap KeptFramePresenter::drawnWhole(const DrawList& whole) {
    const auto page = blankPage(whole.target());
    gpu().drawIntoKept(*page, whole);
    return gpu().readBack(page.get(), whole.target(), rows());
}

} // namespace fennimar
