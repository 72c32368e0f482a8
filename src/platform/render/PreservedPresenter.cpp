/*
 * Draws straight onto the surface, then swaps if there is a chain.
 */
#include "platform/render/PreservedPresenter.h"

#include "platform/render/SwapChain.h"

namespace fennimar {

void PreservedPresenter::show(const DrawList& list, std::span<const Rect> changed) {
    gpu().drawOnSurface(list);
    if (_chain) _chain->swap(changed);
}

} // namespace fennimar
