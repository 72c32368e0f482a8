#include "platform/kit/Arrangement.h"

#include <algorithm>

#include "platform/display/Layout.h"

namespace fennimar {

Size Arrangement::measure(std::span<DisplayObject* const> objects) const {
    const bool isRow = direction == Direction::HORIZONTAL;
    double total = 0;
    double longest = 0;
    double thickest = 0;
    for (DisplayObject* object : objects) {
        object->validate();
        const double length = isRow ? object->width() : object->height();
        total += length;
        longest = std::max(longest, length);
        thickest = std::max(thickest, isRow ? object->height() : object->width());
    }
    const auto count = static_cast<double>(objects.size());
    const double length = (distribute ? longest * count : total) + gap * std::max(0.0, count - 1);
    return isRow ? Size{length, thickest} : Size{thickest, length};
}

void Arrangement::place(std::span<DisplayObject* const> objects, const Rect& area) const {
    const bool isRow = direction == Direction::HORIZONTAL;
    const auto count = static_cast<double>(objects.size());
    for (DisplayObject* object : objects) {
        // Styles run first, or they would replace the sizes given here.
        object->validate();
        const double share = ((isRow ? area.width : area.height) - gap * (count - 1)) / count;
        if (isRow ? distribute : horizontalAlign == HorizontalAlign::JUSTIFY)
            object->setWidth(isRow ? share : area.width);
        if (isRow ? verticalAlign == VerticalAlign::JUSTIFY : distribute)
            object->setHeight(isRow ? area.height : share);
    }

    const Size whole = measure(objects);
    Point next{area.x + alignedOffset(horizontalAlign, area.width, whole.width),
               area.y + alignedOffset(verticalAlign, area.height, whole.height)};
    for (DisplayObject* object : objects) {
        const Size size = object->size();
        if (isRow) next.y = area.y + alignedOffset(verticalAlign, area.height, size.height);
        if (!isRow) next.x = area.x + alignedOffset(horizontalAlign, area.width, size.width);
        fennimar::place(*object, next);
        next = next + (isRow ? Point{size.width + gap, 0} : Point{0, size.height + gap});
    }
}

} // namespace fennimar
