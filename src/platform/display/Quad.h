#pragma once

#include "platform/display/DisplayObject.h"

namespace fennimar {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb colour = 0xFFFFFF);
    explicit Quad(const Rect& area, Rgb colour = 0xFFFFFF);

    /// Of an image, the tint.
    Rgb colour() const { return _colour; }
    void setColour(Rgb colour);

    /// Whether its edges are moved onto whole pixels of the screen.
    bool hasPixelSnapping() const { return _pixelSnapping; }
    void setPixelSnapping(bool snapping);

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return Rect::ofSize(_size); }
    void paint(Painter& painter) override;

protected:
    void setUnscaledSize(Size size);

private:
    Size _size;
    Rgb _colour;
    bool _pixelSnapping = false;
};

} // namespace fennimar
