#pragma once

#include "platform/kit/Button.h"
#include "platform/motion/Animation.h"

namespace fennimar {

/// The switch of a setting: a thumb that a tap or a drag moves between an on track and an off track. The two labels
/// slide with it, each behind a window.
class ToggleSwitch : public Control {
public:
    static constexpr std::string_view THUMB_STYLE = "toggle-switch-thumb";
    static constexpr std::string_view ON_TRACK_STYLE = "toggle-switch-on-track";
    static constexpr std::string_view OFF_TRACK_STYLE = "toggle-switch-off-track";

    ToggleSwitch();

    bool isSelected() const override { return _selected; }
    /// Both raise `CHANGE` when the value changes.
    void setSelected(bool selected) { select(selected, false); }
    void setSelectionWithAnimation(bool selected) { select(selected, true); }

    void setOnText(const std::string& text) { _onLabel.setText(text); }
    void setOffText(const std::string& text) { _offLabel.setText(text); }
    void setLabelFactory(const TextRendererFactory& factory);
    /// How far the labels' windows are inset on each side.
    void setMaskOffsetX(double offset) { _maskOffsetX = offset; }
    void setMaskOffsetY(double offset) { _maskOffsetY = offset; }

    std::type_index styleTarget() const override { return typeid(ToggleSwitch); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;

private:
    void select(bool selected, bool animate);
    void setThumbFraction(double fraction) { change(_thumbFraction, fraction, Invalid::LAYOUT); }
    void onTouch(const Touch& touch);
    double travel() const;
    void layoutLabel(TextPart& part, double windowX, double shift);

    Ref<Button> _onTrack;
    Ref<Button> _offTrack;
    Ref<Button> _thumb;
    TextPart _onLabel{*this};
    TextPart _offLabel{*this};
    Scheduled _glide;
    /// From 0, off, to 1, on.
    double _thumbFraction = 0;
    double _maskOffsetX = 0;
    double _maskOffsetY = 0;
    bool _selected = false;
    bool _dragging = false;
};

} // namespace fennimar
