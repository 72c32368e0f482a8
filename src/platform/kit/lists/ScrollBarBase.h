#pragma once

#include <functional>

#include "platform/kit/Control.h"

namespace fennimar {

/// What a scroller needs of a scroll bar: a value in a range, with `CHANGE` after each change of it.
class ScrollBarBase : public Control {
public:
    /// Raised around a press on any part of the bar.
    static constexpr Event<> BEGIN_INTERACTION{"beginInteraction"};
    static constexpr Event<> END_INTERACTION{"endInteraction"};

    Direction direction() const { return _direction; }
    void setDirection(Direction direction) { change(_direction, direction, Invalid::PARTS); }

    double value() const { return _value; }
    /// Kept within the range.
    void setValue(double value);
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    /// Leaves the value where it is.
    void setRange(double minimum, double maximum);

    double step() const { return _step; }
    void setStep(double step) { _step = step; }
    /// How much of the range is in view at once.
    double page() const { return _page; }
    void setPage(double page) { change(_page, page, Invalid::DATA); }

protected:
    void initialize() override { setValue(_value); }
    virtual void onValueChanged() { dispatch(CHANGE); }

private:
    Direction _direction = Direction::HORIZONTAL;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 0;
    double _step = 0;
    double _page = 0;
};

using ScrollBarFactory = std::function<Ref<ScrollBarBase>()>;

} // namespace fennimar
