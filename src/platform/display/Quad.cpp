/*
 * Paints a filled rectangle as a single patch over its local bounds. Each setter here compares the
 * old value with the new, so that setting the same value again asks for no redraw.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace fennimar {

// A negative side becomes 0, and so does NaN, since `std::max` returns its first argument when the
// comparison fails.
Quad::Quad(double width, double height, Rgb colour)
    : _size{std::max(0.0, width), std::max(0.0, height)}, _colour(colour) {}

Quad::Quad(const Rect& area, Rgb colour) : Quad(area.width, area.height, colour) {
    setPosition(area.x, area.y);
}

void Quad::setColour(Rgb colour) {
    if (std::exchange(_colour, colour) != colour) requestRedraw();
}

void Quad::setPixelSnapping(bool snapping) {
    if (std::exchange(_pixelSnapping, snapping) != snapping) requestRedraw();
}

void Quad::setWidth(double width) {
    // No scale would make anything of a side of 0.
    if (_size.width == 0 && width > 0) setUnscaledSize({width, _size.height});
    DisplayObject::setWidth(width);
}

void Quad::setHeight(double height) {
    if (_size.height == 0 && height > 0) setUnscaledSize({_size.width, height});
    // After a height of 0, `setHeight(50)` arrives here with an unscaled height of 50.
    DisplayObject::setHeight(height);
}

void Quad::setUnscaledSize(Size size) {
    if (std::exchange(_size, size) != size) requestRedraw();
}

void Quad::paint(Painter& painter) {
    const Patch patch{.area = localBounds(), .tint = _colour};
    painter.draw({&patch, 1}, {_pixelSnapping ? Snapping::EDGES : Snapping::AUTOMATIC});
}

} // namespace fennimar
