#pragma once

#include "platform/render/Presenter.h"

namespace fennimar {

/// Shows frames on a surface that keeps what it showed, so that each frame is drawn only where it changed.
class PreservedPresenter : public Presenter {
public:
    /// Without a swap chain the surface is never swapped, as one off screen.
    PreservedPresenter(Gpu& gpu, SwapChain* chain) : Presenter(gpu), _chain(chain) {}

    int bufferAge() override { return 1; }
    void show(const DrawList& list, std::span<const Rect> changed) override;

private:
    SwapChain* _chain;
};

} // namespace fennimar
