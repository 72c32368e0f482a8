#pragma once

#include <limits>
#include <memory>

#include "platform/devicetext/DeviceTextFormat.h"
#include "platform/devicetext/StyledText.h"
#include "platform/display/Geometry.h"

namespace fennimar {

class Bitmap;

/// The room that a device text is aligned and, if asked, wrapped in.
struct TextBox {
    double width = std::numeric_limits<double>::infinity();
    bool wraps = false;
};

/// A text of any script, shaped in the device's fonts for a screen with `scale` pixels to the unit.
/// Lengths are units from the top left of the box; indexes are bytes of the shown text.
class DeviceTextLayout {
public:
    DeviceTextLayout(const StyledText& text, const DeviceTextFormat& format, double scale, TextBox box = {});

    double scale() const { return _scale; }
    /// The room that the lines take. An empty text is one line high.
    Rect bounds() const;
    /// Everything that the glyphs paint, which can reach beyond `bounds()`.
    Rect inkBounds() const;
    double baseline() const;
    double firstLineHeight() const;
    /// The height of the first line and of those whose baseline is no lower than `room`.
    double heightOfLinesWithin(double room) const;

    /// The character under a point, if there is one.
    std::optional<std::size_t> characterAt(Point point) const;
    /// The caret position nearest to a point.
    std::size_t caretAt(Point point) const;
    /// The caret position to the left (-1) or right (1) of another, whichever way the script runs.
    std::size_t caretBeside(std::size_t index, int direction) const;
    std::size_t lineStart(std::size_t index) const;
    std::size_t lineEnd(std::size_t index) const;
    /// A rectangle of no width, as high as its line.
    Rect caretBounds(std::size_t index) const;
    /// The rectangles that cover a range: one a line, or more where the direction changes.
    std::vector<Rect> rangeBounds(std::size_t begin, std::size_t end) const;

    /// Paints the part of the text inside `area`, one pixel to a screen pixel.
    Bitmap rasterise(const Rect& area) const;

    /// Only a copy equals a layout.
    bool operator==(const DeviceTextLayout&) const = default;

private:
    struct Shaped;

    double toUnits(int length) const;
    int fromUnits(double length) const;
    Rect toUnits(int x, int y, int width, int height) const;

    std::shared_ptr<const Shaped> _shaped;
    double _scale;
    /// Aligns unwrapped lines, which the shaper only aligns with each other.
    double _shift = 0;
};

} // namespace fennimar
