#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

/// A value between two limits, set by dragging a thumb or touching the track. A vertical one has its minimum at the
/// bottom. A finger moves it in steps counted from the minimum and can reach both ends; code sets any value within
/// them.
class Slider : public Control {
public:
    static constexpr std::string_view TRACK_STYLE = "slider-track";
    static constexpr std::string_view THUMB_STYLE = "slider-thumb";

    explicit Slider(std::string_view styleName = {});

    double value() const { return _value; }
    void setValue(double value);
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    void setRange(double minimum, double maximum);
    /// 0 moves freely.
    void setStep(double step) { _step = step; }

    void setDirection(Direction direction) { change(_direction, direction, Invalid::LAYOUT); }
    /// How far short of the track's ends the thumb stops; a negative length lets it travel beyond them.
    void setEndPadding(double padding) { change(_endPadding, padding, Invalid::LAYOUT); }

    void setTrackFactory(ButtonFactory factory) { assign(_trackFactory, std::move(factory), Invalid::PARTS); }
    void setThumbFactory(ButtonFactory factory) { assign(_thumbFactory, std::move(factory), Invalid::PARTS); }
    void setTrackStyleName(std::string_view name) { change(_trackStyleName, std::string(name), Invalid::PARTS); }
    /// Null until the slider has been validated.
    Button* thumb() const { return _thumb; }

    std::type_index styleTarget() const override { return typeid(Slider); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;
    void onDispose() override;

private:
    void makePart(Ref<Button>& part, const ButtonFactory& factory, std::string_view styleName);
    void onTouch(const Touch& touch);
    /// The distance of a point from the slider's minimum end.
    double along(Point local) const;
    double thumbLength() const;
    double travel() const;
    double thumbStart() const;
    double valueAt(double thumbStart) const;

    Ref<Button> _track;
    Ref<Button> _thumb;
    Styled<ButtonFactory> _trackFactory;
    Styled<ButtonFactory> _thumbFactory;
    std::string _trackStyleName{TRACK_STYLE};
    Direction _direction = Direction::HORIZONTAL;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    double _step = 0;
    double _endPadding = 0;
    /// Where along the thumb the finger holds it.
    std::optional<double> _grip;
};

} // namespace fennimar
