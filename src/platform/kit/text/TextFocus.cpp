/*
 * Lends the keyboard to one field at a time. An outside touch, the back or escape key, the field's
 * removal and another field's `take` all lead to `onDispose`, which stops the text entry and
 * reports the loss.
 */
#include "platform/kit/text/TextFocus.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace fennimar {

// Repeats because a listener that hears of the old field's loss may take the focus itself.
Ref<TextFocus> TextFocus::take(Control& field) {
    while (instanceExists()) Instance().dispose();
    return make<TextFocus>(field);
}

TextFocus::TextFocus(Control& field) : _field(&field) {
    // Noted now, since a field that has been removed may no longer lead up to the stage.
    for (Sprite* ancestor = field.parent(); ancestor; ancestor = ancestor->parent()) _ancestors.emplace_back(ancestor);
    listen(stage(), DisplayObject::TOUCH, &TextFocus::onStageTouch);
    listen(runtime(), Runtime::KEY_DOWN, &TextFocus::onKeyDown);
    listen(field, DisplayObject::REMOVED_FROM_STAGE, [this] { dispose(); });
}

void TextFocus::onStageTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN && !_field->contains(touch.target)) dispose();
}

void TextFocus::onKeyDown(const KeyPress& press, Dispatch& dispatch) {
    if (press.key != Key::BACK && press.key != Key::ESCAPE) return;
    dispatch.swallowed = true;
    dispose();
}

void TextFocus::onDispose() {
    if (Runtime::instanceExists()) runtime().stopTextEntry();
    // Keeps the field alive while its listeners run.
    const Ref<Control> field = std::exchange(_field, nullptr);
    const bool wasTakenOffStage = !field->isOnStage();
    field->bubble(SoftKeyboard::DEACTIVATE);
    if (wasTakenOffStage) {
        // The root has to hear it too, or it would wait for ever for the keyboard to go.
        const auto left =
            std::ranges::find_if(_ancestors, [](Sprite* sprite) { return sprite && sprite->isOnStage(); });
        if (left != _ancestors.end()) (*left)->bubble(SoftKeyboard::DEACTIVATE);
    }
    Object::onDispose();
}

} // namespace fennimar
