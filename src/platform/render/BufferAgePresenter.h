#pragma once

#include "platform/render/PreservedPresenter.h"

namespace fennimar {

/// Shows frames on a surface of several buffers, each of which holds the frame shown when it was last drawn on, as
/// the surface tells as a frame begins.
class BufferAgePresenter : public PreservedPresenter {
public:
    BufferAgePresenter(Gpu& gpu, SwapChain& chain) : PreservedPresenter(gpu, &chain), _chain(chain) {}

    int bufferAge() override { return _chain.bufferAge(); }

private:
    SwapChain& _chain;
};

} // namespace fennimar
