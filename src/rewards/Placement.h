#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace fennimar {

class Button;
class DisplayObject;
class Image;
class Label;
class Sprite;

/// How the views of the rewards, which never change their size, put their parts in place.

/// The part of `area` that `fractions` gives in shares of its width and height.
constexpr Rect partOf(const Rect& area, const Rect& fractions) {
    const Point corner = area.at({fractions.x, fractions.y});
    return {corner.x, corner.y, fractions.width * area.width, fractions.height * area.height};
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

} // namespace fennimar
