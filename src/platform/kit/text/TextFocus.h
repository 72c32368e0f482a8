#pragma once

#include "platform/core/Instances.h"
#include "platform/kit/Control.h"
#include "platform/runtime/Key.h"

namespace fennimar {

/// Bubbling events with which a text input or text area reports the on-screen keyboard.
namespace SoftKeyboard {

/// Only where there is such a keyboard: before it comes up, and when it has.
inline constexpr Event<> ACTIVATING{"softKeyboardActivating"};
inline constexpr Event<> ACTIVATE{"softKeyboardActivate"};
/// Whenever the field loses the focus.
inline constexpr Event<> DEACTIVATE{"softKeyboardDeactivate"};

} // namespace SoftKeyboard

/// One field's hold on the keyboard, which ends when this is disposed: by the field, by another field's taking the
/// focus, by a touch outside the field, by the back or escape key, or by the field's leaving the stage.
class TextFocus : public Single<TextFocus> {
public:
    /// Ends any other field's focus first.
    static Ref<TextFocus> take(Control& field);

    explicit TextFocus(Control& field);

protected:
    void onDispose() override;

private:
    void onStageTouch(const Touch& touch);
    void onKeyDown(const KeyPress& press, Dispatch& dispatch);

    Ref<Control> _field;
    /// From the field upwards, as they were when it took the focus.
    std::vector<Weak<Sprite>> _ancestors;
};

} // namespace fennimar
