/*
 * Adds pictures, texts and unseen buttons to a parent and fits each to a given area. addText
 * builds a label and leaves the fitting to showText, which can be called again when the text
 * changes.
 */
#include "rewards/Placement.h"

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "shell/Kernel.h"
#include "style/Theme.h"

namespace fennimar {

Ref<Image> addPicture(Sprite& parent, std::string_view name, const Rect& area, Anchor anchor) {
    const auto picture = parent.addChild(Kernel::image(name));
    fitInside(*picture, area, anchor);
    return picture;
}

Ref<Label> addText(Sprite& parent, std::string_view styleName, const std::string& text, const Rect& area,
                   Anchor anchor) {
    const auto label = parent.addChild(make<Label>(styleName));
    showText(*label, text, area, anchor);
    return label;
}

void showText(Label& label, const std::string& text, const Rect& area, Anchor anchor) {
    label.setText(text);
    // The label must be validated before its width is read, or the width would not be that of the
    // new text.
    label.validate();
    // The divisor is never less than the area's width, so a text can shrink but not grow: in an
    // area of 100, a width of 200 gives 0.5 and a width of 80 gives 1.
    label.setScale(area.width / std::max(area.width, label.width()));
    placeIn(label, area, anchor);
}

Ref<Button> addTapArea(Sprite& parent, const Rect& area) {
    const auto button = parent.addChild(make<Button>(Theme::INVISIBLE_BUTTON));
    stretchOver(*button, area);
    return button;
}

} // namespace fennimar
