#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace fennimar {

/// The corners of a polygon, in order around it.
using Polygon = std::vector<Point>;

/// The smallest convex polygon that holds the points.
Polygon convexHull(std::vector<Point> points);
double areaWithin(const Polygon& polygon);
/// What of a convex polygon lies within the rectangle.
Polygon clippedTo(const Polygon& polygon, const Rect& rect);
/// A convex polygon of at most `sides` sides that holds this one and lies within `bounds`. A side goes where its two
/// neighbours, drawn on until they meet, add the least area; more sides stay where no two neighbours meet within the
/// bounds.
Polygon withFewerSides(Polygon polygon, std::size_t sides, const Rect& bounds);
/// An outline for the picture over those whole pixels, given which of them show anything: a convex polygon of few
/// sides within the picture, outside which it shows nothing, even smoothed. None where it would leave out too little
/// of the picture to pay for the triangles that it costs.
std::optional<Polygon> outlineOf(const Rect& picture, const std::function<bool(int x, int y)>& shows);

} // namespace fennimar
