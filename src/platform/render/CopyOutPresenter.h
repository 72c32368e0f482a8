#pragma once

#include <vector>

#include "platform/render/Presenter.h"

namespace fennimar {

/// Shows frames by copying what changed from a surface that keeps what it showed into the window's own pixels, where
/// a swap would send the window all of the surface however little changed, as a software renderer's on X does.
///
/// The surface is never shown as it is, so it is drawn with its rows downwards, as the window counts them, and each
/// changed area is read once, in the window's own order of bytes.
class CopyOutPresenter : public Presenter {
public:
    CopyOutPresenter(Gpu& gpu, SwapChain& chain) : Presenter(gpu), _chain(chain) {}

    int bufferAge() override { return 1; }
    void resize(Size surface) override;
    void show(const DrawList& list, std::span<const Rect> changed) override;

protected:
    Gpu::Rows rows() const override { return Gpu::Rows::DOWNWARDS; }

private:
    SwapChain& _chain;
    std::vector<Rect> _copied;
    /// The window missed a frame, and takes all of the next.
    bool _isBehind = false;
};

} // namespace fennimar
