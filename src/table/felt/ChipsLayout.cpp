/*
 * Places a picture of chips against the origin and gives the texts the other side, with the margin
 * between origin and text.
 */
#include "table/felt/ChipsLayout.h"

#include "style/Theme.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double PICTURE_HEIGHT = 0.045;
constexpr double LABEL_WIDTH = 0.2;

} // namespace

double ChipsLayout::pictureHeight() {
    return ofFeltHeight(PICTURE_HEIGHT);
}

void ChipsLayout::placePicture(DisplayObject& picture) const {
    place(picture, {}, pictureIsLeft ? Anchor::RIGHT : Anchor::LEFT);
}

Ref<Label> ChipsLayout::makeLabel(double top, double height) const {
    const double width = LABEL_WIDTH * Kernel::contentArea.width;
    // With a width of 200 and a margin of 10, the text spans 10 to 200, or -200 to -10 when the
    // picture is on the right.
    if (pictureIsLeft) return makeOver({margin, top, width - margin, height}, Theme::TABLE_TEXT_LEFT_LABEL);
    return makeOver({-width, top, width - margin, height}, Theme::TABLE_TEXT_RIGHT_LABEL);
}

} // namespace fennimar
