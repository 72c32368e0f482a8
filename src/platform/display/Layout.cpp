/*
 * Sizes and places display objects. The fitting functions turn a wanted width, height or area into
 * one factor for resizeInProportion, and the placing ones all end in place, which moves an object
 * by an anchor of its bounds. Where both happen the size is set first, because the bounds that
 * place reads depend on it. The rest makes nine-slice images, and quads that serve as touch areas
 * or masks.
 */
#include "platform/display/Layout.h"

#include <algorithm>

namespace fennimar {

namespace {

/// `factorFor` is given the object's present size.
template <class FactorFor>
void resizeInProportion(DisplayObject& object, FactorFor factorFor) {
    object.validate();
    Size size = object.size();
    // One that was scaled to nothing still has the proportions of its content.
    if (Rect::ofSize(size).isEmpty()) size = object.localBounds().size();
    // The factors are quotients by the width or the height, so an object with nothing to measure
    // is left as it is.
    if (Rect::ofSize(size).isEmpty()) return;
    const double factor = factorFor(size);
    object.setSize(size * factor);
}

} // namespace

void fitWidth(DisplayObject& object, double width) {
    resizeInProportion(object, [&](Size size) { return width / size.width; });
}

void fitHeight(DisplayObject& object, double height) {
    resizeInProportion(object, [&](Size size) { return height / size.height; });
}

// An object of 200 by 100 in a room of 50 by 50 takes the smaller factor of 0.25 and 0.5 and
// becomes 50 by 25. With the same numbers cover takes 0.5 and becomes 100 by 50.
void fitInside(DisplayObject& object, Size room) {
    resizeInProportion(object, [&](Size size) { return std::min(room.width / size.width, room.height / size.height); });
}

void fitInside(DisplayObject& object, const Rect& area, Anchor anchor) {
    fitInside(object, area.size());
    placeIn(object, area, anchor);
}

void cover(DisplayObject& object, const Rect& area, Anchor anchor) {
    resizeInProportion(object, [&](Size size) { return std::max(area.width / size.width, area.height / size.height); });
    placeIn(object, area, anchor);
}

void stretchOver(DisplayObject& object, const Rect& area) {
    object.setSize(area.size());
    placeIn(object, area, Anchor::TOP_LEFT);
}

void place(DisplayObject& object, Point point, Anchor anchor) {
    object.validate();
    // The offset is where the anchor stands as seen from the object's position. With the position
    // at 10 and the left edge at 4 it is -6, so bringing that edge to 20 needs a position of 26.
    const Point offset = object.bounds().movedBy(object.position() * -1).at(anchor);
    const Point position = point - offset;
    // Rounding must not make an object creep, and be drawn again, each time that it is laid out.
    if (!isEquivalent((position - object.position()).length(), 0)) object.setPosition(position);
}

void placeIn(DisplayObject& object, const Rect& area, Anchor anchor) {
    place(object, area.at(anchor), anchor);
}

void centreIn(DisplayObject& object, const Rect& area) {
    placeIn(object, area, Anchor::CENTRE);
}

void centreAt(DisplayObject& object, Point point) {
    place(object, point, Anchor::CENTRE);
}

Rect thirdsGrid(const Texture& texture) {
    return Rect::ofSize(texture.size()).inset(texture.width() / 3, texture.height() / 3);
}

Ref<Image> nineSlice(Ref<Texture> texture) {
    auto image = make<Image>(texture);
    if (texture) image->setNineSliceGrid(thirdsGrid(*texture));
    return image;
}

Ref<Image> nineSlice(Ref<Texture> texture, const Rect& area) {
    auto image = nineSlice(std::move(texture));
    stretchOver(*image, area);
    return image;
}

// Needs a texture, unlike the two overloads above, as it reads the size. The texture is copied
// into the call below because it is used again afterwards, and the grid of thirds set there is
// then replaced.
Ref<Image> nineSlice(Ref<Texture> texture, const Rect& area, Size borders) {
    auto image = nineSlice(texture, area);
    const Rect whole = Rect::ofSize(texture->size());
    image->setNineSliceGrid(whole.inset(borders.width * whole.width, borders.height * whole.height));
    return image;
}

Ref<Quad> invisibleQuad(const Rect& area) {
    auto quad = make<Quad>(area);
    quad->setAlpha(0);
    return quad;
}

Ref<Quad> clip(DisplayObject& object, const Rect& area) {
    auto mask = make<Quad>(area);
    object.setMask(mask);
    return mask;
}

} // namespace fennimar
