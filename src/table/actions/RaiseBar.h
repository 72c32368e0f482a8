#pragma once

#include "platform/kit/Slider.h"

namespace fennimar {

struct RaiseBarData {
    double min = 0;
    double max = 0;
    /// The step, counted from `min`.
    double snapTo = 0;
};

/// The upright slider on which the player chooses the amount of a raise. It starts at the least.
class RaiseBar : public Slider {
public:
    RaiseBar(const RaiseBarData& data, double height);

private:
    void showValue();
};

} // namespace fennimar
