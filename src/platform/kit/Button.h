#pragma once

#include <array>

#include "platform/kit/SkinPart.h"
#include "platform/kit/TextPart.h"

namespace fennimar {

enum class IconPosition {
    LEFT,
    RIGHT,
    TOP,
    BOTTOM,
    /// To the right, standing on the label's baseline.
    RIGHT_BASELINE,
    /// At the icon offset from the padding's corner; the label is placed as if there were no icon.
    MANUAL,
};

/// A skin, an icon and a label that answer to a tap. Skin and icon are chosen by state; a state without its own takes
/// that of the nearest plainer state. It measures its content or its skin, whichever is larger.
class Button : public Control {
public:
    static constexpr Event<> TRIGGERED{"triggered"};

    explicit Button(std::string_view styleName = {}, const std::optional<std::string>& label = std::nullopt);

    /// Empty when there is none.
    std::string label() const { return _label.text().value_or(""); }
    void setLabel(const std::optional<std::string>& label) { _label.setText(label); }
    void setWordWrap(bool wordWrap) { _label.setWordWrap(wordWrap); }
    void setLabelFactory(TextRendererFactory factory) { _label.setFactory(std::move(factory)); }
    /// Null until the button has been validated.
    TextRenderer* labelRenderer() const { return _label.renderer(); }
    void setDisabledLabelAlpha(double alpha) { change(_disabledLabelAlpha, alpha, Invalid::STYLES); }

    DisplayObject* skin(ControlState state = ControlState::UP) const { return _looks[indexOf(state)].skin.get(); }
    void setSkin(Ref<DisplayObject> skin, ControlState state = ControlState::UP);
    DisplayObject* icon(ControlState state = ControlState::UP) const { return _looks[indexOf(state)].icon.value; }
    /// An icon that is replaced is taken off the button, and is not disposed.
    void setIcon(Ref<DisplayObject> icon, ControlState state = ControlState::UP);

    IconPosition iconPosition() const { return _iconPosition; }
    void setIconPosition(IconPosition position) { change(_iconPosition, position, Invalid::LAYOUT); }
    /// Between the icon and the label.
    double gap() const { return _gap; }
    void setGap(double gap) { change(_gap, gap, Invalid::LAYOUT); }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align, Invalid::LAYOUT); }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align, Invalid::LAYOUT); }
    /// The offsets move a part from where the layout puts it, and are not measured.
    Point labelOffset() const { return _labelOffset; }
    void setLabelOffset(double x, double y) { change(_labelOffset, {x, y}, Invalid::LAYOUT); }
    Point iconOffset() const { return _iconOffset; }
    void setIconOffset(double x, double y) { change(_iconOffset, {x, y}, Invalid::LAYOUT); }

    /// The button is drawn at this scale, about its centre, while it is pressed.
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    /// For a thumb: it stays pressed wherever the finger goes.
    void setKeepsDownOutside(bool keeps) { _keepsDownOutside = keeps; }
    /// Ends the press without a tap, as a scroller does when the finger begins to drag.
    void cancelTouch();

    void setEnabled(bool enabled) override;
    ControlState state() const override;
    Matrix transform() const override;
    /// A press does not count, so that it moves nothing in a layout.
    Rect bounds() const override { return Control::transform().apply(localBounds()); }
    std::type_index styleTarget() const override { return typeid(Button); }

protected:
    /// The tap has ended on the button.
    virtual void trigger();
    /// Whether a touch that begins so presses the button.
    virtual bool takesTouch(const Touch& /*touch*/) const { return true; }
    /// Centred content stands on whole units.
    virtual double snap(double position) const;

    void commit() override;
    Size measure() override;
    void layout() override;
    /// The icon and the label together, within `room` and without padding.
    virtual Size measureContent(Size room);
    virtual void layoutContent(const Rect& area);

    TextPart& labelPart() { return _label; }
    /// The icon of the present state, or null.
    DisplayObject* currentIcon() const { return _currentIcon; }

private:
    struct Look {
        SkinPart skin;
        Styled<Ref<DisplayObject>> icon;
    };
    static constexpr std::size_t STATE_COUNT = 6;
    static std::size_t indexOf(ControlState state) { return static_cast<std::size_t>(state); }

    void onTouch(const Touch& touch);
    void setDown(bool down);
    SkinPart& currentSkin();
    void showIcon();
    /// The icon's size if it takes room beside the label.
    std::optional<Size> flowingIconSize() const;

    TextPart _label{*this};
    std::array<Look, STATE_COUNT> _looks;
    Ref<DisplayObject> _currentIcon;
    IconPosition _iconPosition = IconPosition::LEFT;
    HorizontalAlign _horizontalAlign = HorizontalAlign::CENTER;
    VerticalAlign _verticalAlign = VerticalAlign::CENTER;
    Point _labelOffset;
    Point _iconOffset;
    double _gap = 0;
    double _scaleWhenDown = 1;
    std::optional<double> _disabledLabelAlpha;
    bool _keepsDownOutside = false;
    bool _tracking = false;
    bool _down = false;
};

using ButtonFactory = std::function<Ref<Button>()>;

} // namespace fennimar
