#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "platform/motion/Animation.h"
#include "platform/motion/Easing.h"
#include "shell/Kernel.h"

/// What the table's views are put together from.
namespace fennimar {

class Room;

/// The felt in its own coordinates.
inline Rect feltArea() {
    return {0, 0, Kernel::referenceScreenWidth, Kernel::contentArea.height};
}

/// That fraction of the felt's height, by which nearly everything on the table is measured.
inline double ofFeltHeight(double fraction) {
    return fraction * Kernel::contentArea.height;
}

/// A part of something of that size, given in fractions of its width and height.
constexpr Rect partOf(Size whole, const Rect& fractions) {
    return {fractions.x * whole.width, fractions.y * whole.height, fractions.width * whole.width,
            fractions.height * whole.height};
}

/// The room of the table on screen; null outside the game room.
Room* shownTableRoom();

/// A label or button of that style over the area.
template <class T = Label>
Ref<T> makeOver(const Rect& area, std::string_view style, const std::optional<std::string>& text = std::nullopt) {
    auto control = make<T>(style, text);
    control->setSize(area.size());
    control->setPosition(area.x, area.y);
    return control;
}

/// A button that is just a picture, in proportion.
template <class T = Button>
Ref<T> pictureButton(std::string_view style, std::string_view picture, double height) {
    auto button = make<T>(style);
    const auto skin = Kernel::image(picture);
    fitHeight(*skin, height);
    button->setSize(skin->size());
    button->setSkin(skin);
    return button;
}

/// Enables the control, or disables and dims it.
void setAvailable(Control& control, bool available);

/// Starts a fade or, without `animate`, jumps to its end.
Scheduled fadeTo(DisplayObject& object, double alpha, bool animate, double seconds, Easing easing = LINEAR);

} // namespace fennimar
