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

/// What the application's views, which never change their size, are put together from.
namespace fennimar {

/// The part of `area` that `fractions` gives in shares of its width and height.
constexpr Rect partOf(const Rect& area, const Rect& fractions) {
    const Point corner = area.at({fractions.x, fractions.y});
    return {corner.x, corner.y, fractions.width * area.width, fractions.height * area.height};
}

constexpr Rect partOf(Size whole, const Rect& fractions) {
    return partOf(Rect::ofSize(whole), fractions);
}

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

/// A picture as large as fits, in proportion.
Ref<Image> addPicture(Sprite& parent, std::string_view name, const Rect& area, Anchor anchor = Anchor::CENTRE);

/// A text that is drawn smaller where it would not fit, because no amount may lose its end.
Ref<Label> addText(Sprite& parent, std::string_view styleName, const std::string& text, const Rect& area,
                   Anchor anchor = Anchor::CENTRE);
/// Gives such a label another text.
void showText(Label& label, const std::string& text, const Rect& area, Anchor anchor = Anchor::CENTRE);

/// The setting for good news: festive lights behind all that is in `content`, and rays round a picture there.
void addFestiveBackdrop(Sprite& content, const Rect& area, const DisplayObject* picture = nullptr);

/// A button that is not seen, over whatever is in the area.
Ref<Button> addTapArea(Sprite& parent, const Rect& area);

/// Enables the control, or disables and dims it.
void setAvailable(Control& control, bool available);

/// Starts a fade or, without `animate`, jumps to its end.
Scheduled fadeTo(DisplayObject& object, double alpha, bool animate, double seconds, Easing easing = LINEAR);

} // namespace fennimar
