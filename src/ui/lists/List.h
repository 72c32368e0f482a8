#pragma once

#include "platform/kit/lists/ListBase.h"

namespace fennimar {

/// The application's list: the kit's, with a picture over its rows and a more forgiving choice of when to scroll.
class List : public ListBase {
public:
    using ListBase::ListBase;

    /// Stretched over the view, above the rows, which scroll under it.
    void setViewportOverlaySkin(Ref<DisplayObject> skin) { _overlay.set(std::move(skin)); }
    /// Heights are compared in whole units, so that rows a fraction too long for the list bring no scroll bar.
    void setRoundVerticalScrollBarCalculation(bool round) { change(_roundsHeights, round, Invalid::SIZE); }

protected:
    bool overflows(double contentLength, double viewLength) const override;
    void layout() override;

private:
    SkinPart _overlay{*this};
    bool _roundsHeights = false;
};

} // namespace fennimar
