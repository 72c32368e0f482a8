#pragma once

#include <memory>

#include "platform/render/Presenter.h"

namespace fennimar {

class TexturePage;

/// Shows frames on a surface that tells nothing of what its buffers hold: the frame is kept in a framebuffer of our
/// own, drawn there only where it changed, and copied whole onto the surface.
class KeptFramePresenter : public Presenter {
public:
    KeptFramePresenter(Gpu& gpu, SwapChain& chain);
    ~KeptFramePresenter() override;

    int bufferAge() override { return _kept ? 1 : 0; }
    void resize(Size surface) override;
    void show(const DrawList& list, std::span<const Rect> changed) override;

    Bitmap frame(Size surface) override;
    Bitmap drawnWhole(const DrawList& whole) override;

protected:
    Gpu::Rows rows() const override { return Gpu::Rows::DOWNWARDS; }

private:
    SwapChain& _chain;
    std::shared_ptr<TexturePage> _kept;
};

} // namespace fennimar
