#pragma once

#include "platform/display/Image.h"

/// The shared verbs of layout. Each validates the object first; points and areas are in its parent's coordinates.
namespace fennimar {

/// Both keep the object's proportions.
void fitWidth(DisplayObject& object, double width);
void fitHeight(DisplayObject& object, double height);
/// Makes it as large as fits, in proportion. Given an area, it is also placed there.
void fitInside(DisplayObject& object, Size room);
void fitInside(DisplayObject& object, const Rect& area, Anchor anchor = Anchor::CENTRE);
/// Makes it as small as covers the area, in proportion, and places it there.
void cover(DisplayObject& object, const Rect& area, Anchor anchor = Anchor::CENTRE);
/// Gives it the area's size and place, whatever its proportions.
void stretchOver(DisplayObject& object, const Rect& area);

/// Moves it so that the anchor of its bounds stands at the point, wherever its pivot is.
void place(DisplayObject& object, Point point, Anchor anchor = Anchor::TOP_LEFT);
/// Moves it so that the same anchor of its bounds and of the area meet.
void placeIn(DisplayObject& object, const Rect& area, Anchor anchor);
void centreIn(DisplayObject& object, const Rect& area);
void centreAt(DisplayObject& object, Point point);

/// The nine-slice grid that leaves a third of the texture as the border on each side.
Rect thirdsGrid(const Texture& texture);
/// A new image, sliced in thirds.
Ref<Image> nineSlice(Ref<Texture> texture);
Ref<Image> nineSlice(Ref<Texture> texture, const Rect& area);
/// The same with other borders: at the sides and at the top and bottom, as fractions of the texture's size.
Ref<Image> nineSlice(Ref<Texture> texture, const Rect& area, Size borders);

/// Is not seen, but takes the touches on the area.
Ref<Quad> invisibleQuad(const Rect& area);

/// Masks the object by a rectangle of its own coordinates. The mask is returned, to be moved or tweened.
Ref<Quad> clip(DisplayObject& object, const Rect& area);

} // namespace fennimar
